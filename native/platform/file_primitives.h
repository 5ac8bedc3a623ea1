#pragma once

#include "platform/files.h"

/// The system's share of the portable functions in files.cpp.
namespace tovali::platform {

/// Creates a file that must not exist yet and returns once its content is on the disk.
Result<> write_new_file(const std::filesystem::path& path, std::string_view bytes,
                        FileAccess access);

/// False for a link to a folder, and on Windows for a junction.
bool is_real_folder(const std::filesystem::path& path);

}  // namespace tovali::platform
