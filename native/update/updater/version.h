#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovali {

/// A semantic version, ordered by precedence.
class Version {
 public:
  /// A leading "v" is allowed, and build metadata is ignored.
  static std::optional<Version> parse(std::string_view text);

  auto operator<=>(const Version&) const = default;

 private:
  // The order of the members and of the alternatives is the order of precedence.
  std::array<std::uint64_t, 3> numbers_{};
  bool released_ = true;
  std::vector<std::variant<std::uint64_t, std::string>> pre_release_;
};

}  // namespace tovali
