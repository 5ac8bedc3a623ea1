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

}  // namespace tovali::platform
