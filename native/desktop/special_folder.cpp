#include "desktop/special_folder.h"

#include <algorithm>
#include <map>

#include "foundation/text.h"
#include "platform/files.h"
#include "platform/known_folders.h"
#include "platform/letter_case.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;
using platform::KnownFolder;

Result<fs::path> find_special_folder(std::string_view name) {
  static const std::map<std::string, KnownFolder> kFolders = {
      {"desktop", KnownFolder::desktop},     {"documents", KnownFolder::documents},
      {"downloads", KnownFolder::downloads}, {"music", KnownFolder::music},
      {"pictures", KnownFolder::pictures},   {"videos", KnownFolder::videos},
  };
  const auto folder = kFolders.find(platform::lower_case(trim_white_space(name)));
  if (folder == kFolders.end()) return fail("Unsupported special folder: {}", name);
  auto path = platform::known_folder(folder->second);
  if (!path) return fail("SHGetKnownFolderPath failed for {}: {}", name, path.error());
  if (path->empty()) return fail("SHGetKnownFolderPath returned null for {}", name);
  // An unpaired surrogate is the one thing that does not come back from UTF-8.
  if (platform::path_from_utf8(platform::path_to_utf8(*path)) != *path) {
    return fail("Special folder path was not valid UTF-16: invalid utf-16: lone surrogate found");
  }
  return path;
}

/// Judged by the text alone: merely looking at a network path sends the user's credentials there.
bool stays_inside(std::string_view path) {
  const bool has_drive = path.size() > 1 && path[1] == ':';
  if (has_drive || path.find_first_of("/\\") == 0 || path.find('\0') != path.npos) return false;
  int depth = 0;
  for (const std::string_view component : split(path, "/\\")) {
    // Windows drops the blanks at the end of a name.
    const std::string_view name = component.substr(0, component.find_last_not_of(' ') + 1);
    if (name.empty() || name == ".") continue;
    depth += name == ".." ? -1 : 1;
    if (depth < 0) return false;
  }
  return true;
}

}  // namespace

Result<SpecialFolderCheck> check_special_folder_path_exists(std::string_view special_folder,
                                                            std::string_view relative_path) {
  auto path = find_special_folder(special_folder);
  if (!path) return fail(path.error());
  if (!stays_inside(relative_path))
    return fail("Path leaves the special folder: {}", relative_path);
  if (!trim_white_space(relative_path).empty()) {
    std::string native_path(relative_path);
    std::ranges::replace(native_path, '\\', static_cast<char>(fs::path::preferred_separator));
    *path /= platform::path_from_utf8(native_path);
  }

  std::error_code ignored;
  const fs::file_status status = fs::status(*path, ignored);
  return SpecialFolderCheck{.exists = fs::exists(status),
                            .is_file = fs::exists(status) && !fs::is_directory(status),
                            .is_directory = fs::is_directory(status),
                            .resolved_path = platform::path_to_utf8(*path)};
}

}  // namespace tovali
