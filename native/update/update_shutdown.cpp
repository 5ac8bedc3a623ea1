/*
 * Runs the steps that come before an installer may replace the program's files, and logs them. The
 * web view's processes are recorded first, then the key listener and speech stop, then the panel
 * and the main window are destroyed in turn, and last comes the wait for the web view. The steps
 * after speech are chained, so the first failure skips the rest.
 */
#include "update/update_shutdown.h"

#include "plugins/key_listener/key_listener_plugin.h"
#include "plugins/speech/speech_plugin.h"
#include "update/update_log.h"
#include "update/web_view_release.h"

namespace tovali {
namespace {

constexpr platform::Milliseconds kWindowPause{20};
constexpr platform::Milliseconds kLongestWindowWait{2000};

bool wait_window_gone(App& app, const std::string& label, platform::Clock& clock) {
  const platform::Instant deadline = clock.now() + kLongestWindowWait;
  // The window is looked up before the deadline is, so one that vanishes during the last pause
  // still counts as gone.
  while (app.has_window(label)) {
    if (clock.now() >= deadline) return false;
    clock.sleep(kWindowPause);
  }
  return true;
}

/// A destroy, not a close request: the learner has chosen already and is not asked again.
Result<> destroy_window_logged(App& app, const std::string& label, platform::Clock& clock) {
  write_update_diag(label + "_destroy_requested");
  if (app.has_window(label)) {
    app.destroy_window(label);
  } else {
    write_update_diag("window_already_absent", {{"label", label}});
  }
  const bool gone = wait_window_gone(app, label, clock);
  write_update_diag(label + "_destroy_completed", {{"gone", gone}});
  if (!gone) return fail("Timed out waiting for {} window destroy", label);
  return {};
}

}  // namespace

Result<> shut_down_for_update(App& app, platform::Clock& clock) {
  write_update_diag("update_shutdown_start");
  write_update_diag("cleanup_start");
  // Made before the windows go, because its constructor lists the processes that the wait at the
  // end watches.
  const WebViewRelease release(app.paths().app_local_data);
  write_update_diag("key_listener_stop");
  stop_key_listener(app);
  write_update_diag("speech_cancel");
  cancel_active_speech(app);
  return destroy_window_logged(app, "panel", clock)
      .and_then([&] { return destroy_window_logged(app, "main", clock); })
      .and_then([&] { return release.wait(clock); })
      .map([] {
        write_update_diag("ready_for_nsis", {{"note", "udf_released_before_ShellExecute"}});
      });
}

}  // namespace tovali
