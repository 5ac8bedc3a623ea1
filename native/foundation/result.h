#pragma once

#include <fmt/format.h>

#include <string>
#include <tl/expected.hpp>
#include <utility>

namespace tovali {

/// A value, or a readable text that says why there is none.
template <typename Value = void>
using Result = tl::expected<Value, std::string>;

using Failure = tl::unexpected<std::string>;

inline Failure fail(std::string text) { return Failure(std::move(text)); }

template <typename First, typename... Rest>
Failure fail(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  return Failure(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace tovali
