#pragma once

#include <windows.h>

#include <memory>
#include <optional>

namespace tovali::platform {

/// The window procedure of a class whose windows each belong to an Owner, given to CreateWindowExW
/// as its last argument. A message that Owner::handle_message leaves unanswered gets the default.
template <typename Owner>
LRESULT CALLBACK forward_to_owner(HWND window, UINT message, WPARAM first, LPARAM second) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(second);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const auto answer = owner ? owner->handle_message(message, first, second) : std::nullopt;
  return answer ? *answer : DefWindowProcW(window, message, first, second);
}

/// Destroys a window without telling its owner, which is on its way out.
struct WindowDestroyer {
  void operator()(HWND window) const {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
  }
};
using UniqueWindow = std::unique_ptr<HWND__, WindowDestroyer>;

}  // namespace tovali::platform
