#include "framework/open_address.h"

#include "framework/foreground_flag.h"
#include "platform/opener.h"

namespace tovali {
namespace {

/// Windows pastes the address into the command line of its program, where a blank or a quotation
/// mark would begin a further argument.
std::string as_one_argument(std::string_view url) {
  std::string encoded;
  for (const unsigned char byte : url) {
    encoded += byte > ' ' && byte != '"' ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

Result<> open_address(const AccessRules& access, std::string_view url) {
  if (!access.allows_url(url)) return fail("Not allowed to open url {}", url);
  foreground_handed_over_flag = true;
  return platform::open_in_default_program(as_one_argument(url));
}

}  // namespace tovali
