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
  // learner's credentials. So only the folders on the path's own drive or share count, by their
  // text alone, and nothing is resolved unless one does.
  const auto lies_on_root = [&](const Result<fs::path>& folder) {
    const auto folder_root = folder ? platform::path_root(*folder) : std::nullopt;
    return folder_root && platform::is_same_file_name(*folder_root, *root);
  };
  std::vector<fs::path> candidates;
  for (const auto directory : folders) {
    if (lies_on_root(paths[directory])) candidates.push_back(*paths[directory]);
  }
  if (candidates.empty()) return std::nullopt;

  const auto resolved = platform::resolve_links(path);
  if (!resolved) return std::nullopt;
  for (const auto& candidate : candidates) {
    const auto folder = platform::resolve_links(candidate);
    if (!folder) continue;
    const auto [folder_rest, path_rest] =
        std::mismatch(folder->begin(), folder->end(), resolved->begin(), resolved->end(),
                      platform::is_same_file_name);
    if (folder_rest == folder->end() && (includes_folders || path_rest != resolved->end())) {
      return *resolved;
    }
  }
  return std::nullopt;
}

}  // namespace tovali
