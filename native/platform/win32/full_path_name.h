#pragma once

#include <filesystem>

#include "foundation/result.h"

/// What Windows makes of a path's text before it opens it. Nothing here touches the file system.
namespace tovali::platform {

/// The full path with "." and ".." applied, trailing dots and blanks dropped and names such as
/// "NUL" turned into devices. Windows leaves a path behind \\?\ as it is.
Result<std::filesystem::path> full_path_name(const std::filesystem::path& path);

/// A resolved path without \\?\, and the names below it that did not open, as one path. It is used
/// without the prefix, so it is refused unless Windows reads it as it is written.
Result<std::filesystem::path> join_unopened(const std::filesystem::path& resolved,
                                            const std::filesystem::path& unopened);

}  // namespace tovali::platform
