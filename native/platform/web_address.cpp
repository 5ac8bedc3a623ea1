#include "platform/web_address.h"

#include <initializer_list>

#include "foundation/ascii.h"
#include "platform/this_process.h"

namespace tovali::platform {
namespace {

std::optional<std::string> first_setting(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (auto value = environment_variable(name); value && !value->empty()) return value;
  }
  return std::nullopt;
}

bool is_https(std::string_view url) { return ascii_lower(url).starts_with("https://"); }

}  // namespace

Result<std::string> request_address(std::string_view url) {
  if (!is_https(url) && !ascii_lower(url).starts_with("http://")) {
    return fail("only http and https addresses can be fetched");
  }
  url = url.substr(0, url.find('#'));
  std::string address(url.substr(0, url.find_first_of("/?", url.find("//") + 2)));
  if (address.find('\0') != address.npos) return fail("the host name is malformed");
  const std::string_view target = url.substr(address.size());
  if (!target.starts_with('/')) address += '/';
  for (const unsigned char byte : target) {
    const bool plain = byte > ' ' && byte <= '~' && byte != '"' && byte != '<' && byte != '>';
    address += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return address;
}

std::optional<std::string> proxy_from_environment(std::string_view url) {
  return is_https(url) ? first_setting({"HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
                       : first_setting({"HTTP_PROXY", "http_proxy", "ALL_PROXY", "all_proxy"});
}

std::string proxy_exceptions_from_environment() {
  return first_setting({"NO_PROXY", "no_proxy"}).value_or("");
}

}  // namespace tovali::platform
