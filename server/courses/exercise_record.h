#pragma once

#include <string>

#include "server/api/reply.h"

namespace tovali::server {

/// Turns an exercise as authors send it into the record that learners get, less its id and
/// position. `kind` is "conceptual", "actionBased" or "dynamicAnswer".
Reply exercise_record(const std::string& kind, const Json& exercise);

}  // namespace tovali::server
