/*
 * Helpers that cut, convert and take apart text, each working only from its arguments.
 */
#include "server/api/text.h"

#include <cctype>
#include <charconv>

namespace tovali::server {

std::string trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string lower_case(std::string text) {
  // std::tolower is undefined for a negative value, so a char goes through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::int64_t leading_integer(std::string_view text) {
  std::int64_t value = 0;
  // Without leading digits, or on overflow, from_chars leaves value at 0; "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace tovali::server
