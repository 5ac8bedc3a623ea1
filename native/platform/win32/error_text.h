#pragma once

#include <windows.h>

#include <string>

#include "foundation/result.h"

namespace tovali::platform {

/// The system's description of an error code or an HRESULT, followed by the number.
std::string error_text(DWORD code);

inline Failure last_error() { return fail(error_text(GetLastError())); }

inline Result<> check(HRESULT result) {
  if (FAILED(result)) return fail(error_text(result));
  return {};
}

}  // namespace tovali::platform
