#include "platform/desktop.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "platform/known_folders.h"
#include "platform/letter_case.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kIconsPerColumn = 8;

/// A launcher shows the name that is written in it.
std::string display_name(const fs::path& file) {
  if (file.extension() != ".desktop") return file.filename();
  const std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> launcher(g_key_file_new(),
                                                                       g_key_file_free);
  g_key_file_load_from_file(launcher.get(), file.c_str(), G_KEY_FILE_NONE, nullptr);
  const std::unique_ptr<gchar, decltype(&g_free)> name(
      g_key_file_get_locale_string(launcher.get(), "Desktop Entry", "Name", nullptr, nullptr),
      g_free);
  return name ? name.get() : file.filename().string();
}

}  // namespace

/// No Linux desktop tells where it draws its icons or which has the focus. The Desktop folder's
/// entries are given as they are usually arranged: by name, column by column.
Result<DesktopView> read_desktop() {
  const auto folder = known_folder(KnownFolder::desktop);
  if (!folder) return fail(folder.error());
  std::vector<DesktopIcon> icons;
  std::error_code error;
  for (fs::directory_iterator entry(*folder, error), end; entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with('.')) continue;
    std::error_code ignored;
    icons.push_back({display_name(entry->path()), entry->is_directory(ignored)});
  }
  if (error && error != std::errc::no_such_file_or_directory) {
    return fail("Reading the Desktop folder failed: {}", error.message());
  }

  std::ranges::sort(icons, {}, [](const DesktopIcon& icon) {
    return std::pair(lower_case(icon.name), icon.name);
  });
  for (int index = 0; DesktopIcon & icon : icons) {
    icon.position = {index / kIconsPerColumn, index % kIconsPerColumn};
    ++index;
  }
  return DesktopView{.icons = std::move(icons), .spacing = Point{1, 1}};
}

}  // namespace tovali::platform
