#pragma once

#include <string_view>
#include <vector>

// All text is UTF-8.

namespace tovali {

/// Unlike `trim`, it also takes the white space beyond ASCII from both ends.
std::string_view trim_white_space(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Cuts at each of the separator characters. Empty pieces are kept, so there is always one.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

}  // namespace tovali
