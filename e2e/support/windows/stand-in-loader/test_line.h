#pragma once

#include <functional>

#include "foundation/json.h"

/// JSON lines to and from the test that listens on the port in STAND_IN_PORT. A socket, because the
/// program that an installer starts has no pipes to the test.
namespace tovali::stand_in {

/// The answer to each order is worked out on the calling thread's message loop.
bool connect_to_test(std::function<Json(const Json& order)> carry_out);

void tell_test(const Json& message);

/// Runs the task from the message loop, as the runtime completes its operations.
void run_later(std::function<void()> task);

}  // namespace tovali::stand_in
