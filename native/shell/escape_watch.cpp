#include "shell/escape_watch.h"

#include "desktop/window_commands.h"
#include "foundation/console.h"
#include "framework/app.h"
#include "platform/virtual_keys.h"

namespace tovali {
namespace {

using platform::AcceleratorKey;

void on_accelerator_key_pressed(App& app, const AcceleratorKey& key) {
  const bool is_fresh_press = key.kind == AcceleratorKey::Kind::key_down && !key.was_key_down;
  if (video_modal_escape_watch_flag && is_fresh_press && key.virtual_key == vk::kEscape) {
    app.emit("video-modal-escape");
  }
}

}  // namespace

void install_video_modal_escape_watch(App& app) {
  auto* main = app.window("main");
  if (!main) {
    log_line("[video-modal-escape] main webview not found; handler not installed");
    return;
  }
  const auto added = main->watch_accelerator_keys(
      [&app](const AcceleratorKey& key) { on_accelerator_key_pressed(app, key); });
  if (!added) log_line("[video-modal-escape] add_AcceleratorKeyPressed failed: {}", added.error());
}

}  // namespace tovali
