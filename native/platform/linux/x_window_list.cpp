#include "platform/linux/x_window_list.h"

#include <algorithm>

namespace tovali::platform {
namespace {

std::string title_of(const XConnection& x, xcb_window_t window) {
  const std::string title = x.text_property(window, x.atom("_NET_WM_NAME"));
  return title.empty() ? x.text_property(window, XCB_ATOM_WM_NAME) : title;
}

/// WM_CLASS holds the instance's name and then the application's, each ended by a NUL.
std::string application_of(const XConnection& x, xcb_window_t window) {
  std::string names = x.text_property(window, XCB_ATOM_WM_CLASS);
  names.erase(0, names.find('\0') + 1);
  return names.substr(0, names.find('\0'));
}

}  // namespace

std::vector<XClientWindow> list_client_windows(const XConnection& x) {
  const xcb_atom_t pid = x.atom("_NET_WM_PID");
  const xcb_atom_t state = x.atom("_NET_WM_STATE");
  const xcb_atom_t skip_taskbar = x.atom("_NET_WM_STATE_SKIP_TASKBAR");
  std::vector<XClientWindow> windows;
  for (const xcb_window_t id : x.list_property(x.root(), x.atom("_NET_CLIENT_LIST"))) {
    windows.push_back(
        {.id = id,
         .owner = x.number_property(id, pid),
         .title = title_of(x, id),
         .application = application_of(x, id),
         .on_taskbar = std::ranges::count(x.list_property(id, state), skip_taskbar) == 0});
  }
  return windows;
}

void request_activation(const XConnection& x, xcb_window_t window) {
  // Window managers take a request from this source as the user's own and do not hold it back.
  constexpr std::uint32_t kSourcePager = 2;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = x.atom("_NET_ACTIVE_WINDOW");
  request.data.data32[0] = kSourcePager;
  xcb_send_event(x.get(), 0, x.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(x.get());
}

}  // namespace tovali::platform
