#include "platform/known_folders.h"

#include <glib.h>

namespace tovali::platform {
namespace {

std::filesystem::path user_folder(GUserDirectory directory, const char* usual_name) {
  const std::filesystem::path home = g_get_home_dir();
  const char* configured = g_get_user_special_dir(directory);
  // A folder that is switched off points at the home folder, which the page must not be given.
  std::error_code ignored;
  if (!configured || std::filesystem::equivalent(configured, home, ignored)) {
    return home / usual_name;
  }
  return configured;
}

}  // namespace

Result<std::filesystem::path> known_folder(KnownFolder folder) {
  switch (folder) {
    case KnownFolder::local_app_data:
      return g_get_user_data_dir();
    case KnownFolder::desktop:
      return user_folder(G_USER_DIRECTORY_DESKTOP, "Desktop");
    case KnownFolder::downloads:
      return user_folder(G_USER_DIRECTORY_DOWNLOAD, "Downloads");
    case KnownFolder::documents:
      return user_folder(G_USER_DIRECTORY_DOCUMENTS, "Documents");
    case KnownFolder::pictures:
      return user_folder(G_USER_DIRECTORY_PICTURES, "Pictures");
    case KnownFolder::music:
      return user_folder(G_USER_DIRECTORY_MUSIC, "Music");
    case KnownFolder::videos:
      return user_folder(G_USER_DIRECTORY_VIDEOS, "Videos");
  }
  return fail("unknown folder");
}

}  // namespace tovali::platform
