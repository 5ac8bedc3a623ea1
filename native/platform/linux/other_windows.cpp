#include "platform/other_windows.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "foundation/text.h"
#include "platform/letter_case.h"
#include "platform/linux/x_window_list.h"

namespace tovali::platform {
namespace {

/// Asked dozens of times a second, so it asks the server only after the root window has changed.
class XForeground final : public Foreground {
 public:
  XForeground() {
    if (!x_) return;
    active_window_ = x_->atom("_NET_ACTIVE_WINDOW");
    pid_ = x_->atom("_NET_WM_PID");
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x_->get(), x_->root(), XCB_CW_EVENT_MASK, &events);
  }

  ProcessId owner() override {
    if (!x_) return 0;
    const std::lock_guard lock(mutex_);
    while (x_->pending_event()) owner_.reset();
    if (!owner_)
      owner_ = x_->number_property(x_->number_property(x_->root(), active_window_), pid_);
    return *owner_;
  }

 private:
  const Result<XConnection> x_ = XConnection::open();
  xcb_atom_t active_window_ = XCB_ATOM_NONE;
  xcb_atom_t pid_ = XCB_ATOM_NONE;
  std::mutex mutex_;
  std::optional<ProcessId> owner_;
};

std::optional<xcb_window_t> find_matching_window(const XConnection& x, const TitleSearch& search) {
  const auto windows = list_client_windows(x);
  for (const std::string& wanted : {lower_case(search.name), lower_case(search.stem)}) {
    if (wanted.empty()) continue;
    for (const XClientWindow& window : windows) {
      if (window.owner != current_process_id() && contains(lower_case(window.title), wanted)) {
        return window.id;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Foreground> open_foreground() { return std::make_unique<XForeground>(); }

Result<std::string> focus_window_by_title(const TitleSearch& search) {
  const auto x = XConnection::open();
  if (!x) return fail(x.error());
  const xcb_atom_t active_window = x->atom("_NET_ACTIVE_WINDOW");
  bool matched = false;
  for (int attempt = 0; attempt < kFocusAttempts; ++attempt) {
    const auto window = find_matching_window(*x, search);
    if (window) request_activation(*x, *window);
    matched = matched || window;
    // The window manager acts in its own time, so the outcome is read after the pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(kFocusPauseMs));
    if (window == x->number_property(x->root(), active_window)) return kMatchedActivated;
  }
  return matched ? kMatchedNotActivated : kNoMatch;
}

}  // namespace tovali::platform
