#pragma once

#include <objbase.h>
#include <wrl/client.h>

#include <string_view>

#include "foundation/result.h"
#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {

using Microsoft::WRL::ComPtr;

/// Runs `read` with this thread in a single-threaded apartment, which outlasts its COM objects.
template <typename T>
Result<T> with_com(Result<T> (*read)()) {
  const ComApartment apartment;
  if (FAILED(apartment.result())) {
    return fail("CoInitializeEx failed: HRESULT(0x{:08X})", static_cast<DWORD>(apartment.result()));
  }
  return read();
}

inline Failure com_failure(std::string_view call, HRESULT code) {
  return fail("{} failed: {}", call, error_text(code));
}

/// Makes a call that hands out an object. Success without an object is a failure too.
template <typename Interface, typename Call>
Result<ComPtr<Interface>> obtain(std::string_view name, Call call) {
  ComPtr<Interface> object;
  const HRESULT code = call(object.GetAddressOf());
  if (FAILED(code) || !object) return com_failure(name, FAILED(code) ? code : S_OK);
  return object;
}

}  // namespace tovali::platform
