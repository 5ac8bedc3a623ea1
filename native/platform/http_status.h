#pragma once

#include <string>

namespace tovali::platform {

inline bool is_success(int status) { return status >= 200 && status <= 299; }

/// The code of a failure with its standard reason phrase, such as "404 Not Found".
std::string describe_status(int status);

}  // namespace tovali::platform
