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

bool is_web_address(std::string_view url) {
  return (is_https(url) || ascii_lower(url).starts_with("http://")) &&
         url.find('\0') == std::string_view::npos;
}

std::optional<std::string> proxy_from_environment(std::string_view url) {
  return is_https(url) ? first_setting({"HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
                       : first_setting({"HTTP_PROXY", "http_proxy", "ALL_PROXY", "all_proxy"});
}

std::string proxy_exceptions_from_environment() {
  return first_setting({"NO_PROXY", "no_proxy"}).value_or("");
}

}  // namespace tovali::platform
