#pragma once

#include <windows.h>

#include <functional>

#include "foundation/result.h"
#include "platform/registration.h"

namespace tovali::platform {

/// Hooks, hot keys and windows belong to the thread that made them. All three steps run there.
struct MessageThreadSteps {
  std::function<Result<>()> set_up;
  /// Sees every message before it is dispatched. May be empty.
  std::function<void(const MSG&)> on_message;
  std::function<void()> tear_down;
};

/// Returns once `set_up` has run; the message loop then lasts as long as the registration.
Result<RegistrationPtr> start_message_thread(MessageThreadSteps steps);

}  // namespace tovali::platform
