#pragma once

#include <memory>
#include <string>

#include "foundation/result.h"
#include "platform/process.h"
#include "platform/this_process.h"

namespace tovali::platform {

/// Which program the learner is working in. May be asked from any thread.
class Foreground {
 public:
  virtual ~Foreground() = default;

  /// The owner of the foreground window, or 0 when there is none.
  virtual ProcessId owner() = 0;

  bool is_self() { return owner() == current_process_id(); }
};

std::unique_ptr<Foreground> open_foreground();

/// Texts to look for in window titles, literally and ignoring case.
struct TitleSearch {
  std::string name;
  /// Tried when no title holds the name; empty for none.
  std::string stem;
};

inline constexpr int kFocusAttempts = 12;
inline constexpr int kFocusPauseMs = 250;

inline constexpr const char* kMatchedActivated = "MATCHED_ACTIVATED";
inline constexpr const char* kMatchedNotActivated = "MATCHED_NOT_ACTIVATED";
inline constexpr const char* kNoMatch = "FAILED";

/// Brings another program's matching window to the front, waiting for it to appear. Gives one of
/// the three words above, or whatever else a failing script printed last.
Result<std::string> focus_window_by_title(const TitleSearch& search);

}  // namespace tovali::platform
