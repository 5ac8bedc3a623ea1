#include "platform/win32/error_text.h"

#include <array>

#include "foundation/ascii.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {

std::string error_text(DWORD code) {
  std::array<wchar_t, 512> buffer;
  const auto length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, buffer.data(), buffer.size(), nullptr);
  const auto description = length ? to_utf8({buffer.data(), length}) : "Unknown error";
  return fmt::format("{} (0x{:08X})", trim(description), code);
}

}  // namespace tovali::platform
