/*
 * Reads the updater's public key and checks a package against its signature with libgcrypt. Both
 * texts go through decode_tagged, which splits off a tag and a key id from the raw bytes; the ids
 * are compared first, and then the Ed25519 check runs over the package's digest.
 */
#include "update/updater/signature.h"

#include <optional>

#include "foundation/ascii.h"
#include "foundation/base64.h"
#include "foundation/text.h"
#include "update/updater/s_expression.h"

namespace tovali {
namespace {

constexpr std::string_view kAlgorithmTag = "Ed";
constexpr std::size_t kKeyIdSize = 8;
/// Of a public key, and of each half of a signature.
constexpr int kPointSize = 32;

struct TaggedBytes {
  std::string key_id;
  std::string bytes;
};

std::optional<TaggedBytes> decode_tagged(std::string_view text, int size) {
  const auto decoded = decode_base64(trim(text));
  const std::size_t head_size = kAlgorithmTag.size() + kKeyIdSize;
  // The length must match exactly: 2 + 8 + 32 = 42 bytes for a key, and 2 + 8 + 64 = 74 for a
  // signature.
  if (!decoded || decoded->size() != head_size + size || !decoded->starts_with(kAlgorithmTag)) {
    return std::nullopt;
  }
  return TaggedBytes{decoded->substr(kAlgorithmTag.size(), kKeyIdSize), decoded->substr(head_size)};
}

}  // namespace

Result<PublicKey> parse_public_key(std::string_view text) {
  const std::string file = decode_base64(trim(text)).value_or("");
  const auto lines = split(trim(file), "\n");
  const auto key = lines.size() == 2 ? decode_tagged(lines[1], kPointSize) : std::nullopt;
  if (!key) return fail("the public key for updates is missing or malformed");
  return PublicKey{key->key_id, key->bytes};
}

Result<> verify_signature(std::string_view package, std::string_view signature,
                          const PublicKey& key) {
  const auto decoded = decode_tagged(signature, 2 * kPointSize);
  if (!decoded) return fail("the package's signature is malformed");
  // The id merely selects a clearer message. It is not covered by the signature, so a match proves
  // nothing and the check below still decides.
  if (decoded->key_id != key.id) return fail("the package was signed with another key");

  const SExpression public_key = s_expression(
      "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))", kPointSize, key.ed25519.data());
  // The first 32 bytes are r and the last 32 are s.
  const SExpression halves =
      s_expression("(sig-val (eddsa (r %b) (s %b)))", kPointSize, decoded->bytes.data(), kPointSize,
                   decoded->bytes.data() + kPointSize);
  if (gcry_pk_verify(halves.get(), signed_message(package).get(), public_key.get()) != 0) {
    return fail("the package does not match its signature");
  }
  return {};
}

}  // namespace tovali
