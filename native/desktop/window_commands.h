#pragma once

#include <atomic>

#include "framework/bridge/command_table.h"

namespace tovali {

/// Set by `close_window`; the main window's next close request clears it and goes through.
inline std::atomic<bool> allow_close_flag = false;

/// While set, Escape in the main web view is reported as "video-modal-escape".
inline std::atomic<bool> video_modal_escape_watch_flag = false;

void close_window(const Call& call);
void set_video_modal_escape_watch(const Call& call, bool enabled);

}  // namespace tovali
