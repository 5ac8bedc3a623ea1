#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovali::server {

std::string trimmed(std::string_view text);
std::string lower_case(std::string text);
/// Keeps empty parts: "a,,b" has three, and so an empty text has one.
std::vector<std::string> split(std::string_view text, char separator);
/// The whole number at the start of the text, else 0.
std::int64_t leading_integer(std::string_view text);

}  // namespace tovali::server
