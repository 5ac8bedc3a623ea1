#pragma once

#include <atomic>

namespace tovali {

/// Set while an update is being installed, so that the process outlives its last window.
inline std::atomic<bool> update_in_progress_flag = false;

}  // namespace tovali
