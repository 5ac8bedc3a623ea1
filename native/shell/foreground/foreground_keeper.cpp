#include "shell/foreground/foreground_keeper.h"

#include "framework/app.h"
#include "framework/foreground_flag.h"

namespace tovali {
namespace {

using platform::WindowId;

std::optional<WindowId> native_window_handle(App& app, const std::string& label) {
  const auto* window = app.window(label);
  if (!window) return std::nullopt;
  const auto handle = window->native_handle();
  return handle ? std::optional(*handle) : std::nullopt;
}

DiagFields attempt_fields(platform::ForegroundAttempt attempt, const ForegroundInfo& after) {
  return DiagFields{{"result", attempt.succeeded}, {"get_last_error", attempt.error_code}} +
         after.fields("_after");
}

}  // namespace

void ForegroundKeeper::record_setup_and_focus_main(App& app) {
  const auto main = native_window_handle(app, "main");
  const auto panel = native_window_handle(app, "panel");
  log_.record_fg_event("setup", main,
                       {{"main_available", main.has_value()},
                        {"panel_available", panel.has_value()},
                        {"main_window_created", main.has_value()},
                        {"webview_created", main.has_value()}});
  log_.record_fg_event(
      "panel_window", main,
      panel ? log_.window_state_fields(*panel, "panel_") : DiagFields{{"panel_available", false}});

  auto* window = app.window("main");
  if (!window) return log_.record_fg_event("setup_main_missing", std::nullopt);
  window->unminimize();
  window->show();

  const auto handle = window->native_handle();
  if (!handle) {
    return log_.record_fg_event("setup_hwnd_error", std::nullopt, {{"error", handle.error()}});
  }
  log_.record_fg_event("main_window_visible", *handle,
                       {{"visible", control_.state(*handle).visible}});
  force_foreground(*handle, "setup");
  log_.record_fg_event("foreground_activation", *handle, {{"reason", "setup"}});
}

void ForegroundKeeper::on_first_main_focused(App& app, bool focused) {
  if (std::exchange(seen_focus_, true)) return;
  log_.record_fg_event("first_main_focused", native_window_handle(app, "main"),
                       {{"focused", focused}});
}

void ForegroundKeeper::on_first_main_resized(App& app) {
  if (std::exchange(seen_resize_, true)) return;
  log_.record_fg_event("first_main_resized", native_window_handle(app, "main"));
}

void ForegroundKeeper::foreground_on_window_event(App& app) {
  if (window_events_left_ == 0 || foreground_handed_over_flag) return;
  --window_events_left_;
  if (const auto handle = app.window("main")->native_handle()) {
    force_foreground(*handle, "window-event");
  } else {
    log_.record_fg_event("window_event_hwnd_error", std::nullopt, {{"error", handle.error()}});
  }
}

void ForegroundKeeper::force_foreground(WindowId window, std::string_view reason) {
  const auto record = [&](std::string_view event, const DiagFields& fields = {}) {
    log_.record_fg_event(event, window, DiagFields{{"reason", reason}} + fields);
  };

  const auto before = control_.state(window);
  if (!before.exists) return record("skip_invalid_hwnd");
  control_.show(window, before.iconic);
  const auto previous = control_.foreground_window();
  if (previous == window) return record("already_foreground");

  const auto first = control_.set_foreground(window);
  record("set_foreground_window", attempt_fields(first, log_.foreground_info()) +
                                      DiagFields{{"main_visible_before", before.visible},
                                                 {"main_iconic_before", before.iconic}});
  if (first.succeeded) return;

  const auto theirs = control_.owner(previous);
  const auto ours = control_.owner(window);
  const DiagFields threads = {{"fg_tid", theirs.thread}, {"our_tid", ours.thread}};
  if (theirs.thread == ours.thread || theirs.thread == 0 || ours.thread == 0) {
    return record(
        "bring_window_to_top",
        DiagFields{{"result", control_.bring_to_top(window)}, {"skipped_attach", true}} + threads);
  }

  // Windows lets only the foreground thread give the foreground away, so we briefly join it.
  const bool attached = control_.share_input(theirs.thread, ours.thread, true);
  record("attach_thread_input",
         DiagFields{{"result", attached}} + threads +
             DiagFields{{"fg_pid", theirs.process}, {"our_pid", ours.process}});
  record("bring_window_to_top", {{"result", control_.bring_to_top(window)}});
  const auto retry = control_.set_foreground(window);
  if (attached) control_.share_input(theirs.thread, ours.thread, false);
  record("set_foreground_window_retry", attempt_fields(retry, log_.foreground_info()));
}

}  // namespace tovali
