#pragma once

#include <string>

#include "foundation/result.h"

namespace tovali::platform {

/// Opens an address, or a file given by its full path, in the user's default program. Fails when no
/// program is set for that type of file or address. May block while the program starts.
Result<> open_in_default_program(const std::string& target);

}  // namespace tovali::platform
