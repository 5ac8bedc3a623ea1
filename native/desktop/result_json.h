#pragma once

#include "desktop/desktop_icons.h"
#include "desktop/focus_window.h"
#include "desktop/special_folder.h"
#include "desktop/taskbar_layout.h"
#include "foundation/json.h"

/// The commands' results as web/bridge/desktop.ts reads them.
namespace tovali {

inline void to_json(Json& json, const DesktopItem& item) {
  json = {{"name", item.name}, {"isFolder", item.is_folder}};
}

inline void to_json(Json& json, const DesktopItemPosition& position) {
  json = {{"row", position.row}, {"column", position.column}};
}

inline void to_json(Json& json, const DesktopLayoutItem& cell) {
  json = {{"name", cell.item.name},
          {"row", cell.position.row},
          {"column", cell.position.column},
          {"isFolder", cell.item.is_folder}};
}

inline void to_json(Json& json, const TaskbarItem& item) {
  json = {{"name", item.name},
          {"position", item.position},
          {"isRunning", item.is_running},
          {"kind", item.kind}};
}

inline void to_json(Json& json, const TaskbarLayout& layout) {
  json = {{"items", layout.items}, {"rawNames", layout.raw_names}, {"source", "uia-main-taskbar"}};
}

inline void to_json(Json& json, const FocusResult& result) {
  json = {{"matchedWindow", result.matched_window},
          {"activated", result.activated},
          {"supported", true}};
}

inline void to_json(Json& json, const SpecialFolderCheck& check) {
  json = {{"exists", check.exists},
          {"isFile", check.is_file},
          {"isDirectory", check.is_directory},
          {"resolvedPath", check.resolved_path}};
}

}  // namespace tovali
