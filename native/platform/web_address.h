#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/result.h"

namespace tovali::platform {

/// An http or https address as it goes on the wire: with a path, without the fragment, and with
/// what a browser would percent-encode (such as the blanks in a file's name) encoded.
Result<std::string> request_address(std::string_view url);

/// The proxy that HTTP_PROXY, HTTPS_PROXY or ALL_PROXY, in either case, names for this address.
std::optional<std::string> proxy_from_environment(std::string_view url);

/// The hosts that NO_PROXY exempts, as it lists them.
std::string proxy_exceptions_from_environment();

}  // namespace tovali::platform
