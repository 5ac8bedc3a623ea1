#include "desktop/window_commands.h"

#include "framework/app.h"

namespace tovali {

void close_window(const Call& call) {
  allow_close_flag = true;
  call.app.request_close("panel");
  call.app.request_close(call.window_label);
}

void set_video_modal_escape_watch(const Call&, bool enabled) {
  video_modal_escape_watch_flag = enabled;
}

}  // namespace tovali
