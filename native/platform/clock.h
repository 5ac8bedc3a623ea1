#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "platform/registration.h"

namespace tovali::platform {

using Milliseconds = std::chrono::milliseconds;
using Instant = std::chrono::steady_clock::time_point;

enum class Tick { again, stop };

/// Takes a step at once and another after every pause, on a thread of its own.
RegistrationPtr start_ticker(Milliseconds pause, std::function<Tick()> step);

/// Time as the logic sees it, so that tests can put their own in its place.
class Clock {
 public:
  virtual ~Clock() = default;

  /// For measuring intervals: unlike the time of day, it is never set back.
  virtual Instant now() { return std::chrono::steady_clock::now(); }
  virtual void sleep(Milliseconds duration) { std::this_thread::sleep_for(duration); }
  virtual RegistrationPtr repeat(Milliseconds pause, std::function<Tick()> step) {
    return start_ticker(pause, std::move(step));
  }
};

}  // namespace tovali::platform
