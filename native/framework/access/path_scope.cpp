#include "framework/access/path_scope.h"

#include <algorithm>

#include "platform/files.h"

namespace tovali {

namespace fs = std::filesystem;

std::optional<fs::path> PathScope::admit(const fs::path& path, const AppPaths& paths) const {
  // The system would read only up to a NUL, which is less than what is compared here.
  const bool has_nul = path.native().find(fs::path::value_type{}) != fs::path::string_type::npos;
  if (has_nul || !platform::is_full_path(path)) return std::nullopt;
  const auto resolved = platform::resolve_links(path);
  if (!resolved) return std::nullopt;

  for (const auto directory : folders) {
    const auto folder = paths[directory].and_then(platform::resolve_links);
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
