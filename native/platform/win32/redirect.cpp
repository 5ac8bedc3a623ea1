#include "platform/win32/redirect.h"

namespace tovali::platform {

std::string redirect_target(const std::string& from, const std::string& location) {
  const std::size_t colon = location.find(':');
  if (colon != location.npos && colon < location.find_first_of("/?#")) return location;
  const std::size_t host = from.find("://") + 3;
  if (location.starts_with("//")) return from.substr(0, host - 2) + location;
  const std::string origin = from.substr(0, from.find('/', host));
  return origin + (location.starts_with('/') ? "" : "/") + location;
}

Result<> check_unfollowed_redirect(const std::string& address, int status,
                                   const std::string& location, const AddressRule& may_visit) {
  const bool is_redirect = status >= 300 && status <= 399 && !location.empty();
  if (!is_redirect || !may_visit) return {};
  return may_visit(redirect_target(address, location));
}

}  // namespace tovali::platform
