#include "platform/known_folders.h"

#include <shlobj.h>

#include <map>

#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {

Result<std::filesystem::path> known_folder(KnownFolder folder) {
  static const std::map<KnownFolder, KNOWNFOLDERID> kFolderIds = {
      {KnownFolder::local_app_data, FOLDERID_LocalAppData},
      {KnownFolder::desktop, FOLDERID_Desktop},
      {KnownFolder::downloads, FOLDERID_Downloads},
      {KnownFolder::documents, FOLDERID_Documents},
      {KnownFolder::pictures, FOLDERID_Pictures},
      {KnownFolder::music, FOLDERID_Music},
      {KnownFolder::videos, FOLDERID_Videos},
  };
  ComText path;
  return check(SHGetKnownFolderPath(kFolderIds.at(folder), KF_FLAG_DONT_VERIFY, nullptr,
                                    path.receive()))
      .map([&] { return std::filesystem::path(path.wide()); });
}

}  // namespace tovali::platform
