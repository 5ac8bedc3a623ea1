#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/result.h"

namespace tovali::platform {

/// Use these two wherever a path meets text: the narrow encoding is not UTF-8 on Windows.
std::filesystem::path path_from_utf8(std::string_view text);
std::string path_to_utf8(const std::filesystem::path& path);

/// Unlike their std::filesystem counterparts under MinGW, these three know network paths.
bool is_full_path(const std::filesystem::path& path);
std::filesystem::path normalise_path(const std::filesystem::path& path);
/// The normalised full path with every link in its existing part followed. On Windows, an error
/// for a path that Windows would read as another one once it is used (a name such as "NUL", or one
/// that ends in a dot or a blank).
Result<std::filesystem::path> resolve_links(const std::filesystem::path& path);

/// The drive, network share or device that a full path lies on, from its text alone, so that no
/// other computer is asked: "C:", "\\server\share" however it is written, or a device prefix with
/// the device's name. Nothing for a path that is not full, or whose root Windows could read as
/// another one. On Linux, "/".
std::optional<std::filesystem::path> path_root(const std::filesystem::path& path);

/// Whether two path components name the same entry: Windows ignores letter case.
bool is_same_file_name(const std::filesystem::path& left, const std::filesystem::path& right);

Result<std::string> read_file(const std::filesystem::path& path);

/// An unused name in the same folder, for a file that is to be moved onto the path once complete.
std::filesystem::path temporary_sibling(const std::filesystem::path& path);

enum class FileAccess { usual, owner_only };

/// Writes a sibling, flushes it to the disk and renames it, so that a failure or a crash leaves the
/// earlier content whole.
Result<> write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                               FileAccess access = FileAccess::usual);

/// Succeeds when the folder exists already.
Result<> create_folder(const std::filesystem::path& path, bool with_parents);

/// Replaces a file at the destination.
Result<> move_entry(const std::filesystem::path& from, const std::filesystem::path& to);

/// Why `append_to_private_file` wrote nothing.
struct AppendFailure {
  /// The folder or the file is a link, or belongs to another user, so that someone else could read
  /// or redirect what was to be written. False for an ordinary failure, such as a full disk.
  bool refused = false;
  std::string reason;
};

/// Adds the bytes in one write to folder/name, creating the folder with its parents and the file
/// when they are missing. On Linux the folder is made owner-only, and a folder or file that is a
/// link or another user's is refused. A Windows user's folders are not open to other users, so
/// nothing is refused there.
tl::expected<void, AppendFailure> append_to_private_file(const std::filesystem::path& folder,
                                                         const std::filesystem::path& name,
                                                         std::string_view bytes);

/// Removes a file, a link (never what it points to) or an empty folder.
Result<> remove_entry(const std::filesystem::path& path);

/// Removes a folder with its contents, without following links.
Result<> remove_tree(const std::filesystem::path& path);

}  // namespace tovali::platform
