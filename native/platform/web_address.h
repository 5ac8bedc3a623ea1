#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovali::platform {

inline constexpr const char* kNotAWebAddress = "only http and https addresses can be fetched";

bool is_web_address(std::string_view url);

/// The proxy that HTTP_PROXY, HTTPS_PROXY or ALL_PROXY, in either case, names for this address.
std::optional<std::string> proxy_from_environment(std::string_view url);

/// The hosts that NO_PROXY exempts, as it lists them.
std::string proxy_exceptions_from_environment();

}  // namespace tovali::platform
