#pragma once

#include <string>
#include <vector>

#include "platform/linux/x_connection.h"
#include "platform/process.h"

namespace tovali::platform {

struct XClientWindow {
  xcb_window_t id;
  ProcessId owner;
  std::string title;
  std::string application;
  bool on_taskbar;
};

/// The top-level windows that the window manager lists, oldest first.
std::vector<XClientWindow> list_client_windows(const XConnection& x);

/// Asks the window manager to restore, raise and focus the window, which it does in its own time.
void request_activation(const XConnection& x, xcb_window_t window);

}  // namespace tovali::platform
