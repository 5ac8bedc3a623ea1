/*
 * Turns the page's directory names into folders. A folder that the system cannot name stays in
 * AppPaths as a failure, so the others remain usable.
 */
#include "framework/app_paths.h"

#include "platform/known_folders.h"

namespace tovali {

Result<BaseDirectory> parse_base_directory(std::string_view name) {
  if (name == "appLocalData") return BaseDirectory::app_local_data;
  if (name == "desktop") return BaseDirectory::desktop;
  if (name == "download") return BaseDirectory::download;
  return fail("Unknown base directory {}", name);
}

const Result<std::filesystem::path>& AppPaths::operator[](BaseDirectory directory) const {
  if (directory == BaseDirectory::desktop) return desktop;
  if (directory == BaseDirectory::download) return download;
  // Every value not tested above ends here, so a new enumerator needs its own line.
  return app_local_data;
}

AppPaths find_app_paths(std::string_view identifier) {
  using platform::known_folder, platform::KnownFolder;
  return {
      .app_local_data = known_folder(KnownFolder::local_app_data).map([&](const auto& folder) {
        // Runs only when the lookup succeeded; otherwise its error text is kept.
        return folder / identifier;
      }),
      .desktop = known_folder(KnownFolder::desktop),
      .download = known_folder(KnownFolder::downloads),
  };
}

}  // namespace tovali
