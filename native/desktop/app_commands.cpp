#include "desktop/app_commands.h"

#include "desktop/window_commands.h"

namespace tovali {

const CommandTable& app_commands() {
  static const CommandTable table = [] {
    CommandTable commands;
    commands.add("close_window", {}, close_window);
    commands.add("set_video_modal_escape_watch", {"enabled"}, set_video_modal_escape_watch);
    return commands;
  }();
  return table;
}

bool handle_app_command(Invocation invocation) {
  return app_commands().dispatch(std::move(invocation));
}

}  // namespace tovali
