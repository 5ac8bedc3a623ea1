#pragma once

#include <string>

#include "foundation/result.h"

namespace tovali::platform {

/// Opens an address, or a file given by its full path, in the user's default program. May block
/// while that program starts.
Result<> open_in_default_program(const std::string& target);

}  // namespace tovali::platform
