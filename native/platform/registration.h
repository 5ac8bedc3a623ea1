#pragma once

#include <memory>

namespace tovali::platform {

/// Keeps a callback alive on a thread of its own. Destroying it waits for a call in progress, so
/// it must be destroyed neither by that callback nor under a lock that the callback takes.
class Registration {
 public:
  Registration() = default;
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
  virtual ~Registration() = default;
};

using RegistrationPtr = std::unique_ptr<Registration>;

}  // namespace tovali::platform
