#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovali::server {

/// An e-mail address or a phone number in the one form under which accounts are kept.
struct Contact {
  bool is_email;
  std::string value;
};

/// Addresses lose their letter case, and numbers their country code and punctuation.
std::optional<Contact> parse_contact(std::string_view text);

}  // namespace tovali::server
