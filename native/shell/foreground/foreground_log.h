#pragma once

#include <chrono>
#include <optional>

#include "framework/diagnostics_log.h"
#include "platform/foreground_control.h"

namespace tovali {

struct ForegroundInfo {
  platform::WindowId hwnd = 0;
  platform::ProcessId pid = 0;
  std::string exe;

  /// foreground_hwnd, foreground_pid and foreground_exe, each with the suffix.
  DiagFields fields(std::string_view suffix = "") const;
};

DiagFields operator+(DiagFields first, const DiagFields& second);

/// tovali-fg.log: who started the program and who held the foreground at each step of the
/// start-up, for the cases in which a learner's screen reader stays in another window.
class ForegroundLog {
 public:
  explicit ForegroundLog(platform::ForegroundControl& control) : control_(control) {}

  void record_process_start();
  /// Writes the fields that every record shares and then the event's own.
  void record_fg_event(std::string_view event, std::optional<platform::WindowId> main,
                       const DiagFields& fields = {});

  ForegroundInfo foreground_info();
  DiagFields window_state_fields(platform::WindowId window, const std::string& prefix);

 private:
  void write_fg_diag(std::string_view event, const DiagFields& fields);

  platform::ForegroundControl& control_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace tovali
