/*
 * Makes random secrets and the hashes that are stored in place of tokens and passwords, using
 * Libgcrypt. A password hash is one text, "rounds$salt$key", so that checking it needs nothing
 * else: the key is derived again from the stored rounds and salt, then compared. Tokens get a
 * single unsalted SHA-256, so equal tokens give equal hashes and can be looked up by them.
 */
#include "server/storage/secrets.h"

#include <fmt/format.h>
#include <gcrypt.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "server/api/text.h"

namespace tovali::server {
namespace {

using Digest = std::array<unsigned char, 32>;
// Raising this affects new hashes only, since each stored hash carries its own count.
constexpr unsigned long password_rounds = 210'000;

// Libgcrypt wants its version check before other calls; the static runs it once, even with several
// threads.
void start_library() { [[maybe_unused]] static const char* version = gcry_check_version(nullptr); }

std::string to_hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string stretch(std::string_view password, std::string_view salt, unsigned long rounds) {
  start_library();
  Digest key{};
  if (gcry_kdf_derive(password.data(), password.size(), GCRY_KDF_PBKDF2, GCRY_MD_SHA256,
                      salt.data(), salt.size(), rounds, key.size(), key.data()) != 0) {
    throw std::runtime_error("a password could not be hashed");
  }
  return to_hex(key);
}

}  // namespace

std::string random_hex(std::size_t bytes) {
  start_library();
  std::vector<unsigned char> noise(bytes);
  gcry_randomize(noise.data(), noise.size(), GCRY_STRONG_RANDOM);
  return to_hex(noise);
}

std::string random_digits(std::size_t count) {
  std::string digits;
  while (digits.size() < count) {
    // The first hex digit of a random byte has 16 equally likely values. Dropping a to f leaves 0
    // to 9 equally likely, which a remainder by 10 would not.
    if (const char c = random_hex(1).front(); c <= '9') digits += c;
  }
  return digits;
}

std::string hash_token(std::string_view token) {
  start_library();
  Digest digest{};
  gcry_md_hash_buffer(GCRY_MD_SHA256, digest.data(), token.data(), token.size());
  return to_hex(digest);
}

std::string hash_password(std::string_view password) {
  const std::string salt = random_hex(16);
  // The salt goes in as its 32 hex characters, not as the 16 bytes, and `password_matches` has to
  // pass it the same way.
  return fmt::format("{}${}${}", password_rounds, salt, stretch(password, salt, password_rounds));
}

bool password_matches(std::string_view password, std::string_view stored_hash) {
  const auto fields = split(stored_hash, '$');
  if (password.empty() || fields.size() != 3) return false;
  const auto rounds = static_cast<unsigned long>(leading_integer(fields[0]));
  return secrets_equal(stretch(password, fields[1], rounds), fields[2]);
}

bool secrets_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  int difference = 0;
  // Collects the differing bits of all characters instead of stopping at the first mismatch.
  for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

}  // namespace tovali::server
