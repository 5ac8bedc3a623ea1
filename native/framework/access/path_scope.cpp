#include "framework/access/path_scope.h"

#include <algorithm>

#include "platform/files.h"

namespace tovali {

namespace fs = std::filesystem;

std::optional<fs::path> PathScope::admit(const fs::path& path, const AppPaths& paths) const {
  // The system would read only up to a NUL, which is less than what is compared here.
  const bool has_nul = path.native().find(fs::path::value_type{}) != fs::path::string_type::npos;
  const auto root = platform::path_root(path);
  if (has_nul || !root) return std::nullopt;

  // Resolving a path opens it, and opening one on another computer connects to it with the
  // learner's credentials. So the page's path is resolved only once its drive or share is that of
  // one of the folders. A folder counts by its own text's, and by that of where it leads, which may
  // be another drive (a profile moved behind a junction) and is what our commands give back.
  // Resolving the folders reaches only the computers that they are on.
  const auto lies_on_root = [&](const fs::path& folder) {
    const auto folder_root = platform::path_root(folder);
    return folder_root && platform::is_same_file_name(*folder_root, *root);
  };
  std::vector<fs::path> candidates;
  for (const auto directory : folders) {
    const auto& folder = paths[directory];
    if (!folder) continue;
    const auto resolved = platform::resolve_links(*folder);
    if (resolved && (lies_on_root(*folder) || lies_on_root(*resolved))) {
      candidates.push_back(*resolved);
    }
  }
  if (candidates.empty()) return std::nullopt;

  const auto resolved = platform::resolve_links(path);
  if (!resolved) return std::nullopt;
  for (const auto& folder : candidates) {
    const auto [folder_rest, path_rest] =
        std::mismatch(folder.begin(), folder.end(), resolved->begin(), resolved->end(),
                      platform::is_same_file_name);
    if (folder_rest == folder.end() && (includes_folders || path_rest != resolved->end())) {
      return *resolved;
    }
  }
  return std::nullopt;
}

}  // namespace tovali
