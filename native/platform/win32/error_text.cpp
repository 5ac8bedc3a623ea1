#include "platform/win32/error_text.h"

#include <array>

#include "foundation/ascii.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {

std::string error_text(DWORD code) {
  std::array<wchar_t, 512> buffer;
  const auto length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, buffer.data(), buffer.size(), nullptr);
  if (length == 0) return fmt::format("0x{:08X}", code);
  return fmt::format("{} (0x{:08X})", trim(to_utf8({buffer.data(), length})), code);
}

}  // namespace tovali::platform
