#pragma once

#include "shell/foreground/foreground_log.h"

namespace tovali {

class App;

/// Brings the main window to the front while the program starts. A learner who cannot see the
/// screen would not notice a window that opened behind another.
class ForegroundKeeper {
 public:
  ForegroundKeeper(platform::ForegroundControl& control, ForegroundLog& log)
      : control_(control), log_(log) {}

  void record_setup_and_focus_main(App& app);

  void on_first_main_focused(App& app, bool focused);
  void on_first_main_resized(App& app);
  /// Acts on the main window's first few size and focus events, and never again. It stops sooner
  /// when the application itself has handed the foreground to another program.
  void foreground_on_window_event(App& app);

  void force_foreground(platform::WindowId window, std::string_view reason);

 private:
  platform::ForegroundControl& control_;
  ForegroundLog& log_;
  bool seen_focus_ = false;
  bool seen_resize_ = false;
  int window_events_left_ = 6;
};

}  // namespace tovali
