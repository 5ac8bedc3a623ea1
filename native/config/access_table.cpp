#include "config/access_table.h"

#include <sstream>

namespace tovali {
namespace {

enum class Callers { both_windows, main_only };

struct Grant {
  const char* plugin;
  Callers callers;
  const char* commands;
};

/// A command that is granted here but that no plug-in implements answers "not found". No
/// global-shortcut command is granted to anyone.
constexpr Grant kGrants[] = {
    {"app", Callers::both_windows,
     "bundle_type identifier name register_listener remove_listener shell_version "
     "supports_multiple_windows version"},
    {"event", Callers::both_windows, "emit emit_to listen unlisten"},
    {"fs", Callers::main_only,
     "copy_file create exists fstat ftruncate lstat mkdir open read read_dir read_file "
     "read_text_file read_text_file_lines read_text_file_lines_next remove rename scope-app-index "
     "scope-app-recursive seek stat truncate unwatch watch write write_file write_text_file"},
    {"image", Callers::both_windows, "from_bytes from_path new rgba size"},
    {"key-listener", Callers::both_windows,
     "get_recorded_keys get_recorded_keys_with_timestamps get_system_action_capture_armed ping "
     "set_os_shortcut_watch set_system_action_capture_armed start_key_listener stop_key_listener"},
    {"key-listener", Callers::main_only, "set_mac_window_focus"},
    {"menu", Callers::both_windows,
     "append create_default get insert is_checked is_enabled items new popup prepend remove "
     "remove_at set_accelerator set_as_app_menu set_as_help_menu_for_nsapp set_as_window_menu "
     "set_as_windows_menu_for_nsapp set_checked set_enabled set_icon set_text text"},
    {"opener", Callers::both_windows, "open_url reveal_item_in_dir"},
    {"opener", Callers::main_only, "open_path"},
    {"os", Callers::both_windows, "arch exe_extension family locale os_type platform version"},
    {"path", Callers::both_windows,
     "basename dirname extname is_absolute join normalize resolve resolve_directory"},
    {"process", Callers::main_only, "restart"},
    {"resources", Callers::both_windows, "close"},
    {"speech", Callers::both_windows,
     "cancel_speech is_speaking set_current_instruction speak speak_current_instruction"},
    {"store", Callers::both_windows,
     "clear delete entries get get_store has keys length load reload reset save set values"},
    {"tray", Callers::both_windows,
     "get_by_id new remove_by_id set_icon set_icon_as_template set_icon_with_as_template set_menu "
     "set_show_menu_on_left_click set_temp_dir_path set_title set_tooltip set_visible"},
    {"updater", Callers::main_only, "check download download_and_install install"},
    {"webview", Callers::both_windows,
     "get_all_webviews internal_toggle_devtools webview_position webview_size"},
    {"window", Callers::both_windows,
     "activity_name available_monitors current_monitor cursor_position get_all_windows hide "
     "inner_position inner_size internal_toggle_maximize is_always_on_top is_closable is_decorated "
     "is_enabled is_focused is_fullscreen is_maximizable is_maximized is_minimizable is_minimized "
     "is_resizable is_visible monitor_from_point outer_position outer_size primary_monitor "
     "scale_factor scene_identifier set_position show theme title"},
    {"window", Callers::main_only, "set_always_on_top set_focus set_resizable set_title"},
};

}  // namespace

AccessRules build_access_rules() {
  using enum BaseDirectory;
  AccessRules rules{
      .file_scope = {.folders = {desktop, download, app_local_data}},
      .open_path_scope = {.folders = {app_local_data}, .includes_folders = false},
      .open_url_prefixes = {"mailto:", "tel:", "http://", "https://"},
  };
  for (const auto& grant : kGrants) {
    std::istringstream names(grant.commands);
    for (std::string name; names >> name;) {
      auto& windows = rules.commands[fmt::format("plugin:{}|{}", grant.plugin, name)];
      windows.insert("main");
      if (grant.callers == Callers::both_windows) windows.insert("panel");
    }
  }
  return rules;
}

}  // namespace tovali
