#pragma once

#include <string>
#include <string_view>

#include "foundation/result.h"
#include "platform/http.h"

namespace tovali::platform {

/// The address that a Location answering `from` leads to. A relative Location keeps that address's
/// scheme, and its host unless it names one, which is all that an address rule looks at.
std::string redirect_target(const std::string& from, const std::string& location);

/// Holds a redirect that WinHTTP answered with instead of following, such as one from https to
/// http, to the rule that a followed one meets, so that its refusal gives the rule's reason rather
/// than a bare status. Anything other than a redirect with a Location passes.
Result<> check_unfollowed_redirect(const std::string& address, int status,
                                   const std::string& location, const AddressRule& may_visit);

}  // namespace tovali::platform
