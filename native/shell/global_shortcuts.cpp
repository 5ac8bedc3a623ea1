#include "shell/global_shortcuts.h"

#include "foundation/console.h"
#include "framework/app.h"
#include "framework/plugins/global_shortcut_plugin.h"
#include "plugins/key_listener/key_listener_plugin.h"

namespace tovali {
namespace {

void on_hide_panel_shortcut(App& app) {
  auto* panel = app.window("panel");
  const bool was_visible = panel && panel->is_visible();
  if (was_visible) panel->hide();
  stop_key_listener(app);
  if (was_visible) app.emit("panel-hidden-by-shortcut");
}

void on_advance_step_shortcut(App& app) { app.emit("panel-advance-instruction-step"); }

void register_or_log(App& app, std::string_view text, void (*on_pressed)(App&)) {
  const auto registered = register_global_shortcut(app, text, on_pressed);
  if (!registered) {
    log_line("[shell] Could not register global shortcut {}: {}", text, registered.error());
  }
}

}  // namespace

void register_global_shortcuts(App& app) {
  register_or_log(app, "Alt+Shift+K", on_hide_panel_shortcut);
  register_or_log(app, "Alt+Shift+U", on_advance_step_shortcut);
}

}  // namespace tovali
