#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tovali::platform {

/// Waits for another thread or process. False when the condition has not held within half a minute.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace tovali::platform
