#pragma once

#if __has_include(<WebView2.h>)
#include <objidl.h>
// This needs objidl.h first.
#include <WebView2.h>
#else
#include "platform/win32/webview2/interfaces.h"
#endif

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/win32/com.h"

namespace tovali::platform {

/// One of WebView2's handler interfaces, each of which has the single method Invoke.
template <typename Interface, typename First, typename Second>
class Handler final : public Interface {
 public:
  Handler(const IID& id, std::function<void(First, Second)> body)
      : id_(id), body_(std::move(body)) {}

  HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == id_ ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  ULONG WINAPI AddRef() override { return ++references_; }

  ULONG WINAPI Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT WINAPI Invoke(First first, Second second) override {
    body_(first, second);
    return S_OK;
  }

 private:
  IID id_;
  std::function<void(First, Second)> body_;
  std::atomic<ULONG> references_ = 0;
};

template <typename Interface, typename First, typename Second, typename Body>
ComPtr<Interface> make_handler(HRESULT (WINAPI Interface::*)(First, Second), const IID& id,
                               Body body) {
  return std::make_unique<Handler<Interface, First, Second>>(id, std::move(body)).release();
}

/// A handler of the named interface that runs a lambda; it lives to the end of the statement, and
/// longer if WebView2 keeps it.
#define TOVALI_HANDLER(Interface, ...) \
  make_handler(&Interface::Invoke, IID_##Interface, __VA_ARGS__).Get()

/// WebView2 completes its operations through the message loop. This starts one, handing it the
/// function to report to, and turns the loop until it has reported.
inline Result<> wait_for(std::function<HRESULT(std::function<void(HRESULT)>)> start) {
  std::optional<HRESULT> outcome;
  const HRESULT started = start([&](HRESULT result) { outcome = result; });
  if (FAILED(started)) return check(started);
  for (MSG message; !outcome && GetMessageW(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return check(outcome.value_or(E_ABORT));
}

}  // namespace tovali::platform
