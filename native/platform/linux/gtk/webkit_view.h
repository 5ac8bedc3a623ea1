#pragma once

#include "platform/linux/gtk/webkit_context.h"

namespace tovali::platform {

/// WebKit offers a message handler to every frame of a script world without telling who calls. Ours
/// is therefore in a world of its own, where a relay that runs only in the top frame trades DOM
/// events with this connector. The relay may start second, so a message waits until one is taken.
inline constexpr std::string_view kWebKitConnector = R"((receive) => {
  addEventListener("tovali-to-page", (event) => receive(event.detail));
  const waiting = [];
  const flush = () => {
    const offer = (detail) => new CustomEvent("tovali-from-page", { detail, cancelable: true });
    while (waiting.length > 0 && !dispatchEvent(offer(waiting[0]))) waiting.shift();
  };
  return (text) => { waiting.push(text); flush(); };
})";

/// The web view that fills a window.
class WebKitView {
 public:
  WebKitView(WebKitWebContext* context, const StartPage& page, bool transparent,
             WindowListener& listener);
  WebKitView(const WebKitView&) = delete;
  ~WebKitView();

  GtkWidget* widget() const { return GTK_WIDGET(view_.get()); }
  void send_to_page(const std::string& message);

 private:
  WindowListener& listener_;
  Owned<WebKitUserContentManager> content_;
  Owned<WebKitWebView> view_;
};

}  // namespace tovali::platform
