#pragma once

#include <string>
#include <string_view>

#include "foundation/result.h"

/// Keys and signatures as tools/signRelease.mjs writes them.
namespace tovali {

struct PublicKey {
  std::string id;
  std::string ed25519;
};

/// From the Base64 of two lines: a comment, and the Base64 of "Ed", the key's id and the key.
Result<PublicKey> parse_public_key(std::string_view text);

/// The signature is the Base64 of "Ed", the key's id and the Ed25519 signature of the package's
/// SHA-512 digest.
Result<> verify_signature(std::string_view package, std::string_view signature,
                          const PublicKey& key);

}  // namespace tovali
