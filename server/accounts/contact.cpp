/*
 * Tells an address from a phone number by the @ and brings each to one spelling, so that lookups
 * can compare plain text.
 */
#include "server/accounts/contact.h"

#include "server/api/text.h"

namespace tovali::server {

std::optional<Contact> parse_contact(std::string_view text) {
  if (text.find('@') != std::string_view::npos) {
    const std::string address = lower_case(trimmed(text));
    const auto parts = split(address, '@');
    const bool is_valid = parts.size() == 2 && !parts[0].empty() &&
                          parts[1].find('.') != std::string::npos &&
                          address.find_first_of(" \t\r\n") == std::string::npos;
    if (!is_valid) return std::nullopt;
    return Contact{true, address};
  }

  constexpr std::size_t national_length = 10;
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  if (digits.size() < national_length) return std::nullopt;
  // Keeps the last ten digits: 0091 98765-43210 becomes 9876543210, while nine digits were refused
  // above.
  return Contact{false, digits.substr(digits.size() - national_length)};
}

}  // namespace tovali::server
