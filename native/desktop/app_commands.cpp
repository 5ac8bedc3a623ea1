#include "desktop/app_commands.h"

#include "desktop/desktop_icons.h"
#include "desktop/file_download.h"
#include "desktop/focus_window.h"
#include "desktop/result_json.h"
#include "desktop/special_folder.h"
#include "desktop/taskbar_layout.h"
#include "desktop/window_commands.h"
#include "framework/app.h"
#include "framework/foreground_flag.h"
#include "update/update_install.h"

namespace tovali {
namespace {

template <auto query>
auto ask_desktop(const Call&) {
  return platform::read_desktop().and_then(query);
}

void add_icon_commands(CommandTable& commands) {
  commands.add("enumerate_desktop_items", {}, ask_desktop<enumerate_desktop_items>);
  commands.add("get_desktop_layout", {}, ask_desktop<get_desktop_layout>);
  commands.add("get_desktop_first_item", {}, ask_desktop<get_desktop_first_item>);
  commands.add("get_desktop_last_item", {}, ask_desktop<get_desktop_last_item>);
  commands.add("get_desktop_focused_item", {}, ask_desktop<get_desktop_focused_item>);
  commands.add("get_desktop_item_position", {"itemName"}, [](const Call&, const std::string& name) {
    return platform::read_desktop().and_then(
        [&](const auto& view) { return get_desktop_item_position(view, name); });
  });
}

void add_taskbar_commands(CommandTable& commands) {
  const auto read_layout = [](const Call&) {
    return platform::scan_taskbar().and_then(read_taskbar_layout);
  };
  commands.add("get_taskbar_layout_debug", {}, read_layout);
  commands.add("get_taskbar_layout", {}, [=](const Call& call) {
    return read_layout(call).map([](const TaskbarLayout& layout) { return layout.items; });
  });
}

void add_file_commands(CommandTable& commands) {
  commands.add("check_special_folder_path_exists", {"specialFolder", "relativePath"},
               [](const Call&, const std::string& folder, const std::string& path) {
                 return check_special_folder_path_exists(folder, path);
               });
  commands.add_async("download_file", {"url", "destPath"},
                     [](const Call& call, const std::string& url, const std::string& path) {
                       return download_file(url, path, call.app.paths());
                     });
  // On the main thread, the seconds of waiting would freeze our windows and the screen reader.
  for (const char* name : {"focus_opened_file", "focus_office_app"}) {
    commands.add_async(
        name, {"fileName", "filePath"},
        [](const Call&, const std::string& file_name, const std::optional<std::string>& path) {
          foreground_handed_over_flag = true;
          return focus_window_for_file(file_name, path.value_or(""));
        });
  }
}

}  // namespace

const CommandTable& app_commands() {
  static const CommandTable table = [] {
    CommandTable commands;
    commands.add("close_window", {}, close_window);
    commands.add("set_video_modal_escape_watch", {"enabled"}, set_video_modal_escape_watch);
    add_icon_commands(commands);
    add_taskbar_commands(commands);
    add_file_commands(commands);
    commands.add_async("download_and_install_update", {}, [](const Call& call) {
      platform::Clock clock;
      return perform_update_install(call.app, clock);
    });
    return commands;
  }();
  return table;
}

bool handle_app_command(Invocation invocation) {
  return app_commands().dispatch(std::move(invocation));
}

}  // namespace tovali
