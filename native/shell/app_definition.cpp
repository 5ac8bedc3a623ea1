#include "shell/app_definition.h"

#include "desktop/app_commands.h"
#include "desktop/window_commands.h"
#include "foundation/console.h"
#include "framework/app.h"
#include "framework/plugins/global_shortcut_plugin.h"
#include "framework/plugins/standard_plugins.h"
#include "platform/files.h"
#include "plugins/key_listener/key_listener_plugin.h"
#include "plugins/speech/speech_plugin.h"
#include "shell/escape_watch.h"
#include "shell/global_shortcuts.h"
#include "update/update_flag.h"
#include "update/updater/updater_plugin.h"

namespace tovali {
namespace {

void setup_app(App& app, ForegroundKeeper& foreground) {
  log_line("[shell] isolation identity product={} identifier={} app_local_data={}",
           app.context().product_name, app.context().identifier,
           app.paths().app_local_data.map(platform::path_to_utf8).value_or("<unavailable>"));
  register_global_shortcuts(app);
  install_video_modal_escape_watch(app);
  foreground.record_setup_and_focus_main(app);
}

void on_main_window_event(App& app, WindowEvent& event, ForegroundKeeper& foreground) {
  if (event.window_label != "main") return;
  switch (event.kind) {
    case WindowEvent::Kind::resized:
      foreground.on_first_main_resized(app);
      foreground.foreground_on_window_event(app);
      break;
    case WindowEvent::Kind::focused:
      foreground.on_first_main_focused(app, event.focused);
      foreground.foreground_on_window_event(app);
      break;
    case WindowEvent::Kind::close_requested:
      // The page first asks the learner and saves their progress, then calls close_window.
      event.prevent_close = !allow_close_flag.exchange(false);
      if (event.prevent_close) app.emit("app-close-requested");
      break;
  }
}

// An update destroys both windows before it starts the installer.
void handle_run_event(App&, ExitRequest& request) {
  request.prevent_exit = update_in_progress_flag;
}

}  // namespace

AppDefinition define_app(ForegroundKeeper& foreground) {
  return {
      .plugins =
          {
              init_os_plugin(),
              init_fs_plugin(),
              init_opener_plugin(),
              init_global_shortcut_plugin(),
              init_key_listener_plugin(),
              init_speech_plugin(),
              init_updater_plugin(),
              init_process_plugin(),
              init_store_plugin(),
          },
      .setup = [&](App& app) { setup_app(app, foreground); },
      .command_handler = handle_app_command,
      .window_event_handler =
          [&](App& app, WindowEvent& event) { on_main_window_event(app, event, foreground); },
      .run_event_handler = handle_run_event,
  };
}

}  // namespace tovali
