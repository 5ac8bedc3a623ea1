#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "foundation/result.h"
#include "platform/other_windows.h"

namespace tovali::platform {

/// PowerShell's start and the script's turns take a few seconds; one that is held up this long,
/// perhaps by a scan of what the script compiles, is ended and the search fails.
inline constexpr std::chrono::seconds kFocusTimeLimit{30};

/// As `focus_window_by_title(search)`, with another limit than `kFocusTimeLimit`.
Result<std::string> focus_window_by_title(const TitleSearch& search,
                                          std::chrono::milliseconds time_limit);

/// Makes the focus command pass its right to the foreground to this instead of to Windows, until it
/// is given an empty one. Only tests call it, to see whether and when the right is passed on.
void set_foreground_lending_for_testing(std::function<void(ProcessId)> allow);

}  // namespace tovali::platform
