#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/result.h"

/// Files that only this user can read: encrypted for the account on Windows, owner-only on Linux.
namespace tovali::platform {

Result<> write_secret_file(const std::filesystem::path& path, std::string_view content);
Result<std::string> read_secret_file(const std::filesystem::path& path);

}  // namespace tovali::platform
