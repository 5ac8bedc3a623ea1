#pragma once

#include <atomic>

namespace tovali {

/// Set for good once the application sends the user to another program: it opens a file or an
/// address, brings a file's window forward, or listens for keys pressed elsewhere. From then on it
/// must not take the foreground back by itself.
inline std::atomic<bool> foreground_handed_over_flag = false;

}  // namespace tovali
