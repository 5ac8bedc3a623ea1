#include "platform/opener.h"

#include <glib.h>

namespace tovali::platform {

Result<> open_in_default_program(const std::string& target) {
  const char* command[] = {"xdg-open", target.c_str(), nullptr};
  g_autoptr(GError) error = nullptr;
  if (!g_spawn_async(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                     nullptr, nullptr, &error)) {
    return fail(error->message);
  }
  return {};
}

}  // namespace tovali::platform
