#include <fmt/format.h>

#include "platform/desktop.h"
#include "platform/linux/x_window_list.h"

namespace tovali::platform {

/// Panels differ from desktop to desktop, but all show the window list. It is given here as
/// Windows gives its taskbar: one button for each application, named with its count of windows.
Result<TaskbarScan> scan_taskbar() {
  const auto x = XConnection::open();
  if (!x) return fail(x.error());
  std::vector<std::string> applications;
  for (const XClientWindow& window : list_client_windows(*x)) {
    if (!window.on_taskbar) continue;
    applications.push_back(window.application.empty() ? window.title : window.application);
  }

  TaskbarScan scan;
  int left = 0;
  while (!applications.empty()) {
    const std::string name = applications.front();
    const std::size_t windows = std::erase(applications, name);
    AutomationElement& button = scan.elements.emplace_back();
    button.name = fmt::format("{} - {} running window{}", name, windows, windows == 1 ? "" : "s");
    button.class_name = kTaskListButtonClass;
    button.control_type = ControlType::button;
    button.bounds = {.left = left, .top = 0, .right = left + 1, .bottom = 1};
    ++left;
  }
  return scan;
}

}  // namespace tovali::platform
