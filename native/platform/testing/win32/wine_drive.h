#pragma once

#include <filesystem>
#include <optional>

namespace tovali::platform {

/// The same file under Wine's drive Z:, which holds the whole Unix file system: a name on another
/// drive than the one that the file resolves to. Nothing outside Wine.
std::optional<std::filesystem::path> through_wine_root_drive(const std::filesystem::path& path);

}  // namespace tovali::platform
