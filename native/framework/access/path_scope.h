#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "framework/app_paths.h"

namespace tovali {

/// Some base directories with everything below them.
struct PathScope {
  std::vector<BaseDirectory> folders;
  /// Whether the folders themselves belong to the scope too.
  bool includes_folders = true;

  /// The path with ".." and links resolved, if it is a full path that then lies in the scope. Work
  /// on the returned path, never on the one that was checked. A path on a drive or share that none
  /// of the folders is on, or leads to, is refused before it is opened.
  std::optional<std::filesystem::path> admit(const std::filesystem::path& path,
                                             const AppPaths& paths) const;
};

}  // namespace tovali
