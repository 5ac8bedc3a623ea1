#include "platform/letter_case.h"

#include <glib.h>

#include <memory>

namespace tovali::platform {

std::string lower_case(std::string_view text) {
  using OwnedText = std::unique_ptr<gchar, decltype(&g_free)>;
  // File names and window titles are bytes, which need not be UTF-8.
  const OwnedText valid(g_utf8_make_valid(std::string(text).c_str(), -1), g_free);
  return OwnedText(g_utf8_strdown(valid.get(), -1), g_free).get();
}

}  // namespace tovali::platform
