#pragma once

#include <objbase.h>
#include <windows.h>

#include <memory>
#include <string>

#include "platform/win32/wide_text.h"

namespace tovali::platform {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

/// Empty for both of the values by which Windows reports a failure.
inline UniqueHandle own_handle(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct LocalMemoryFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};
template <typename Value>
using LocalMemory = std::unique_ptr<Value, LocalMemoryFreer>;

/// A string that COM allocates for the caller.
class ComText {
 public:
  ComText() = default;
  ComText(const ComText&) = delete;
  ~ComText() { CoTaskMemFree(text_); }

  wchar_t** receive() { return &text_; }
  std::wstring_view wide() const { return text_ ? text_ : L""; }
  std::string utf8() const { return to_utf8(wide()); }

 private:
  wchar_t* text_ = nullptr;
};

/// Makes the thread a single-threaded COM apartment for the object's life.
class ComApartment {
 public:
  ComApartment() = default;
  ComApartment(const ComApartment&) = delete;
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }

  HRESULT result() const { return result_; }

 private:
  HRESULT result_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
};

}  // namespace tovali::platform
