#include "platform/win32/top_level_window.h"

#include <dwmapi.h>

#include "platform/win32/webview2/web_view.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_class.h"

namespace tovali::platform {
namespace {

constexpr int kIconResource = 32512;
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

DWORD window_style(const WindowConfig& config) {
  const DWORD frame = config.decorations ? WS_CAPTION : WS_POPUP;
  return frame | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN |
         (config.resizable ? WS_THICKFRAME : 0);
}

/// Blurring an empty region blurs nothing, but makes the compositor honour the window's alpha.
void make_transparent(HWND window) {
  const DWM_BLURBEHIND blur{.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION,
                            .fEnable = TRUE,
                            .hRgnBlur = CreateRectRgn(0, 0, -1, -1)};
  DwmEnableBlurBehindWindow(window, &blur);
  DeleteObject(blur.hRgnBlur);
}

class TopLevelWindow final : public Window {
 public:
  TopLevelWindow(WindowConfig config, WindowListener& listener)
      : config_(std::move(config)), listener_(listener) {}

  // Closing the view moves the focus, and the messages for that must find no view.
  ~TopLevelWindow() override { view_.reset(); }

  Result<> open(ICoreWebView2Environment* environment, const StartPage& page) {
    const auto program = GetModuleHandleW(nullptr);
    const WNDCLASSW window_class{.lpfnWndProc = forward_to_owner<TopLevelWindow>,
                                 .hInstance = program,
                                 .hIcon = LoadIconW(program, MAKEINTRESOURCEW(kIconResource)),
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .lpszClassName = L"Tovali Window"};
    RegisterClassW(&window_class);
    window_.reset(CreateWindowExW(WS_EX_APPWINDOW | (config_.always_on_top ? WS_EX_TOPMOST : 0),
                                  window_class.lpszClassName, to_wide(config_.title).c_str(),
                                  window_style(config_), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                                  nullptr, nullptr, program, this));
    if (!window_) return last_error();
    apply_configured_size();
    if (config_.transparent) make_transparent(hwnd());

    return WebView::create(environment, hwnd(), page, config_.transparent, listener_)
        .map([this](std::unique_ptr<WebView>&& view) {
          view_ = std::move(view);
          fit_view();
          if (config_.visible) ShowWindow(hwnd(), config_.maximized ? SW_MAXIMIZE : show_command());
        });
  }

  std::optional<LRESULT> handle_message(UINT message, WPARAM first, LPARAM second) {
    if (!view_) return std::nullopt;
    switch (message) {
      case WM_CLOSE:
        listener_.on_close_requested();
        return 0;
      case WM_SIZE:
        if (first != SIZE_MINIMIZED) fit_view();
        listener_.on_resized();
        break;
      case WM_MOVE:
        view_->notify_parent_moved();
        break;
      case WM_ACTIVATE:
        listener_.on_focus_changed(LOWORD(first) != WA_INACTIVE);
        break;
      case WM_SETFOCUS:
        // With the focus on the frame, a screen reader finds an empty window.
        view_->take_focus();
        return 0;
      case WM_DPICHANGED:
        move_to(*reinterpret_cast<const RECT*>(second), 0);
        return 0;
    }
    return std::nullopt;
  }

  Result<std::uint64_t> native_handle() const override {
    return reinterpret_cast<std::uint64_t>(hwnd());
  }

  bool is_visible() const override { return IsWindowVisible(hwnd()); }

  std::optional<Monitor> monitor() const override {
    MONITORINFO info{.cbSize = sizeof(MONITORINFO)};
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &info)) {
      return std::nullopt;
    }
    const auto [left, top, right, bottom] = info.rcMonitor;
    return Monitor{left, top, right - left, bottom - top,
                   GetDpiForWindow(hwnd()) / double{USER_DEFAULT_SCREEN_DPI}};
  }

  void show() override { ShowWindow(hwnd(), show_command()); }
  void hide() override { ShowWindow(hwnd(), SW_HIDE); }

  void unminimize() override {
    if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
  }

  void set_always_on_top(bool on_top) override {
    SetWindowPos(hwnd(), on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
  }

  void set_resizable(bool resizable) override {
    const auto style = GetWindowLongW(hwnd(), GWL_STYLE);
    SetWindowLongW(hwnd(), GWL_STYLE, resizable ? style | WS_THICKFRAME : style & ~WS_THICKFRAME);
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0, kKeepPlace | SWP_NOZORDER | SWP_FRAMECHANGED);
  }

  void set_position(int x, int y) override { move_to({x, y, x, y}, SWP_NOSIZE); }

  void set_title(const std::string& title) override {
    SetWindowTextW(hwnd(), to_wide(title).c_str());
  }

  void send_to_page(const std::string& message) override { view_->send_to_page(message); }

  Result<> watch_accelerator_keys(std::function<void(const AcceleratorKey&)> watcher) override {
    return view_->watch_accelerator_keys(std::move(watcher));
  }

 private:
  HWND hwnd() const { return window_.get(); }
  int show_command() const { return config_.focus ? SW_SHOW : SW_SHOWNA; }

  void move_to(RECT frame, UINT flags) {
    SetWindowPos(hwnd(), nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, flags | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  /// The scale is known only once the system has chosen the window's monitor.
  void apply_configured_size() {
    const UINT dpi = GetDpiForWindow(hwnd());
    RECT frame{0, 0, MulDiv(config_.width, dpi, USER_DEFAULT_SCREEN_DPI),
               MulDiv(config_.height, dpi, USER_DEFAULT_SCREEN_DPI)};
    AdjustWindowRectExForDpi(&frame, window_style(config_), FALSE, 0, dpi);
    move_to(frame, SWP_NOMOVE);
  }

  void fit_view() {
    RECT client;
    GetClientRect(hwnd(), &client);
    view_->set_bounds(client);
  }

  const WindowConfig config_;
  WindowListener& listener_;
  UniqueWindow window_;
  std::unique_ptr<WebView> view_;
};

}  // namespace

Result<std::unique_ptr<Window>> create_top_level_window(ICoreWebView2Environment* environment,
                                                        const WindowConfig& config,
                                                        const StartPage& page,
                                                        WindowListener& listener) {
  auto window = std::make_unique<TopLevelWindow>(config, listener);
  if (const auto opened = window->open(environment, page); !opened) return fail(opened.error());
  return window;
}

}  // namespace tovali::platform
