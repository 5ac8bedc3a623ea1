#pragma once

#include <optional>

#include "platform/clock.h"

namespace tovali::key_listener {

class RateLimit {
 public:
  explicit RateLimit(platform::Milliseconds spacing) : spacing_(spacing) {}

  /// True when the spacing has passed since it was last true.
  bool admits(platform::Instant now) {
    if (last_ && now - *last_ < spacing_) return false;
    last_ = now;
    return true;
  }

 private:
  platform::Milliseconds spacing_;
  std::optional<platform::Instant> last_;
};

}  // namespace tovali::key_listener
