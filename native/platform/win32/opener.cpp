#include "platform/opener.h"

#include <windows.h>
// This needs windows.h first.
#include <shellapi.h>

#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {

Result<> open_in_default_program(const std::string& target) {
  const ComApartment apartment;
  const auto wide_target = to_wide(target);
  SHELLEXECUTEINFOW request{
      .cbSize = sizeof(SHELLEXECUTEINFOW),
      // The calling thread may end right after this call.
      .fMask = SEE_MASK_NOASYNC,
      .lpFile = wide_target.c_str(),
      .nShow = SW_SHOWNORMAL,
  };
  if (!ShellExecuteExW(&request)) return last_error();
  return {};
}

}  // namespace tovali::platform
