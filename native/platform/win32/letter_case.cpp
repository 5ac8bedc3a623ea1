#include "platform/letter_case.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace tovali::platform {

std::string lower_case(std::string_view text) {
  const std::wstring wide = to_wide(text);
  std::wstring lower = wide;
  const auto length = static_cast<int>(wide.size());
  LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, wide.data(), length, lower.data(), length);
  return to_utf8(lower);
}

}  // namespace tovali::platform
