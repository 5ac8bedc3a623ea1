#include "platform/foreground_control.h"

#include <filesystem>

#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

HWND to_hwnd(WindowId window) { return reinterpret_cast<HWND>(window); }

class Win32ForegroundControl final : public ForegroundControl {
 public:
  WindowId foreground_window() override {
    return reinterpret_cast<WindowId>(GetForegroundWindow());
  }

  WindowState state(WindowId window) override {
    const auto hwnd = to_hwnd(window);
    if (!IsWindow(hwnd)) return {};
    return {.exists = true,
            .visible = IsWindowVisible(hwnd) != FALSE,
            .iconic = IsIconic(hwnd) != FALSE,
            .maximized = IsZoomed(hwnd) != FALSE};
  }

  WindowOwner owner(WindowId window) override {
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(to_hwnd(window), &process);
    return {thread, process};
  }

  std::optional<std::string> program_name(ProcessId id) override {
    const auto process = own_handle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    wchar_t image[MAX_PATH];
    DWORD length = MAX_PATH;
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, image, &length) || length == 0) {
      return std::nullopt;
    }
    const std::filesystem::path path(image, image + length);
    return to_utf8((path.has_filename() ? path.filename() : path).native());
  }

  void show(WindowId window, bool restore) override {
    ShowWindow(to_hwnd(window), restore ? SW_RESTORE : SW_SHOW);
  }

  ForegroundAttempt set_foreground(WindowId window) override {
    const bool succeeded = SetForegroundWindow(to_hwnd(window));
    return {succeeded, GetLastError()};
  }

  bool bring_to_top(WindowId window) override { return BringWindowToTop(to_hwnd(window)); }

  bool share_input(std::uint32_t thread, std::uint32_t with_thread, bool shared) override {
    return AttachThreadInput(thread, with_thread, shared);
  }
};

}  // namespace

std::unique_ptr<ForegroundControl> open_foreground_control() {
  return std::make_unique<Win32ForegroundControl>();
}

}  // namespace tovali::platform
