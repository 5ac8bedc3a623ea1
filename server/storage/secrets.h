#pragma once

#include <string>
#include <string_view>

namespace tovali::server {

/// Unguessable, as lower-case hexadecimal of twice that length.
std::string random_hex(std::size_t bytes);
std::string random_digits(std::size_t count);

/// For secrets that are random already, such as bearer tokens.
std::string hash_token(std::string_view token);
std::string hash_password(std::string_view password);
bool password_matches(std::string_view password, std::string_view stored_hash);

/// Takes the same time wherever the two differ.
bool secrets_equal(std::string_view a, std::string_view b);

}  // namespace tovali::server
