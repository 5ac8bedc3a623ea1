#include "platform/opener.h"

#include <gio/gio.h>

// Unlike a launcher command such as xdg-open, which answers before anything opened, these lookups
// say when no program is set for a file's type or an address's scheme, as Windows does when no
// program is associated.
namespace tovali::platform {
namespace {

Result<> launch(GAppInfo* program, const char* uri) {
  GList uris{.data = const_cast<char*>(uri), .next = nullptr, .prev = nullptr};
  g_autoptr(GError) error = nullptr;
  if (!g_app_info_launch_uris(program, &uris, nullptr, &error)) return fail(error->message);
  return {};
}

Result<> open_file(const std::string& path) {
  g_autoptr(GFile) file = g_file_new_for_path(path.c_str());
  g_autoptr(GError) error = nullptr;
  g_autoptr(GAppInfo) program = g_file_query_default_handler(file, nullptr, &error);
  if (!program) return fail(error->message);
  g_autofree char* uri = g_file_get_uri(file);
  return launch(program, uri);
}

Result<> open_address(const std::string& address) {
  g_autofree char* scheme = g_uri_parse_scheme(address.c_str());
  g_autoptr(GAppInfo) program = scheme ? g_app_info_get_default_for_uri_scheme(scheme) : nullptr;
  if (!program) return fail("No program is set to open {}", address);
  return launch(program, address.c_str());
}

}  // namespace

Result<> open_in_default_program(const std::string& target) {
  return g_path_is_absolute(target.c_str()) ? open_file(target) : open_address(target);
}

}  // namespace tovali::platform
