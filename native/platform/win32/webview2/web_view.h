#pragma once

#include "platform/win32/webview2/api.h"
#include "platform/window_system.h"

namespace tovali::platform {

/// A name under ".localhost" is a secure context even over http.
inline constexpr std::string_view kWebView2Origin = "http://tovali.localhost";

inline constexpr std::string_view kWebView2Connector = R"((receive) => {
  const line = window.chrome.webview;
  line.addEventListener("message", (event) => receive(event.data));
  return (text) => line.postMessage(text);
})";

/// The web view that fills a window. It only relays: the listener decides.
class WebView {
 public:
  static Result<std::unique_ptr<WebView>> create(ICoreWebView2Environment* environment, HWND parent,
                                                 const StartPage& page, bool transparent,
                                                 WindowListener& listener);
  WebView(ICoreWebView2Environment* environment, WindowListener& listener)
      : environment_(environment), listener_(listener) {}
  WebView(const WebView&) = delete;
  ~WebView();

  void set_bounds(RECT bounds);
  void notify_parent_moved();
  void take_focus();
  void send_to_page(const std::string& message);
  Result<> watch_accelerator_keys(std::function<void(const AcceleratorKey&)> watcher);

 private:
  Result<> create_controller(HWND parent);
  Result<> apply_settings(bool transparent);
  Result<> relay_events();
  Result<> load(const StartPage& page);

  ComPtr<ICoreWebView2Environment> environment_;
  WindowListener& listener_;
  ComPtr<ICoreWebView2Controller> controller_;
  ComPtr<ICoreWebView2> view_;
};

}  // namespace tovali::platform
