#pragma once

#include <string>
#include <string_view>

namespace tovali::platform {

/// By the system's Unicode tables.
std::string lower_case(std::string_view text);

}  // namespace tovali::platform
