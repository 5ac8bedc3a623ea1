/*
 * Turns version text into fields that the defaulted comparison can order: three numbers, a flag
 * for releases, and the pre-release fields. Malformed text gives no value.
 */
#include "update/updater/version.h"

#include <charconv>

#include "foundation/text.h"

namespace tovali {
namespace {

std::optional<std::uint64_t> parse_number(std::string_view text) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  // from_chars stops at the first non-digit and reports overflow, so both "2x" and a number beyond
  // 64 bits are refused.
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Version> Version::parse(std::string_view text) {
  if (text.starts_with('v')) text.remove_prefix(1);
  // Build metadata goes first, because its dash would otherwise start a pre-release:
  // "2.0.2+build-7" becomes "2.0.2".
  text = text.substr(0, text.find('+'));
  const std::size_t dash = text.find('-');

  Version version;
  const auto fields = split(text.substr(0, dash), ".");
  if (fields.size() != version.numbers_.size()) return std::nullopt;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const auto number = parse_number(fields[index]);
    if (!number) return std::nullopt;
    version.numbers_[index] = *number;
  }
  if (dash == text.npos) return version;

  // False sorts before true, so "2.0.2-beta" comes before "2.0.2".
  version.released_ = false;
  for (const std::string_view field : split(text.substr(dash + 1), ".")) {
    if (field.empty()) return std::nullopt;
    if (const auto number = parse_number(field)) {
      version.pre_release_.emplace_back(*number);
    } else {
      version.pre_release_.emplace_back(std::string(field));
    }
  }
  return version;
}

}  // namespace tovali
