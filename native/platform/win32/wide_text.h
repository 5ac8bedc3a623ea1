#pragma once

#include <string>
#include <string_view>

namespace tovali::platform {

/// Both replace what is not valid in their input.
std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view wide);

}  // namespace tovali::platform
