#pragma once

#include <gcrypt.h>

#include <memory>
#include <string>
#include <string_view>

/// libgcrypt takes keys, messages and signatures as S-expressions.
namespace tovali {

using SExpression = std::unique_ptr<gcry_sexp, decltype(&gcry_sexp_release)>;

/// Each %b in the format takes a length and a pointer. Null on failure.
template <typename... Values>
SExpression s_expression(const char* format, Values... values) {
  [[maybe_unused]] static const char* const initialised = gcry_check_version(nullptr);
  gcry_sexp_t built = nullptr;
  gcry_sexp_build(&built, nullptr, format, values...);
  return {built, gcry_sexp_release};
}

/// What a release's signature covers. An S-expression cannot hold a whole package.
inline SExpression signed_message(std::string_view package) {
  constexpr int kDigestSize = 64;
  std::string digest(kDigestSize, '\0');
  gcry_md_hash_buffer(GCRY_MD_SHA512, digest.data(), package.data(), package.size());
  return s_expression("(data (flags eddsa) (hash-algo sha512) (value %b))", kDigestSize,
                      digest.data());
}

}  // namespace tovali
