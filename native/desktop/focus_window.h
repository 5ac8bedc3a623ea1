#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/result.h"
#include "platform/other_windows.h"

namespace tovali {

struct FocusResult {
  bool matched_window = false;
  bool activated = false;
};

/// What the title of the file's window should hold; nothing when the file has no name.
std::optional<platform::TitleSearch> title_search_for(std::string_view file_name,
                                                      std::string_view file_path);

/// Waits about three seconds for the window while its program starts. `file_path` may be empty.
Result<FocusResult> focus_window_for_file(std::string_view file_name, std::string_view file_path);

}  // namespace tovali
