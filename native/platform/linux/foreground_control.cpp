#include "platform/foreground_control.h"

#include <algorithm>
#include <filesystem>

#include "platform/linux/x_window_list.h"

namespace tovali::platform {
namespace {

/// Without an X server no window exists, so nothing is ever brought forward.
class XForegroundControl final : public ForegroundControl {
 public:
  WindowId foreground_window() override {
    return x_ ? x_->number_property(x_->root(), x_->atom("_NET_ACTIVE_WINDOW")) : 0;
  }

  WindowState state(WindowId window) override {
    if (!x_) return {};
    const auto attributes =
        x_->reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x_->get(), window));
    if (!attributes) return {};
    const auto states = x_->list_property(window, x_->atom("_NET_WM_STATE"));
    const auto has = [&](const char* name) {
      return std::ranges::count(states, x_->atom(name)) > 0;
    };
    return {.exists = true,
            .visible = attributes->map_state == XCB_MAP_STATE_VIEWABLE,
            .iconic = has("_NET_WM_STATE_HIDDEN"),
            .maximized = has("_NET_WM_STATE_MAXIMIZED_VERT")};
  }

  WindowOwner owner(WindowId window) override {
    return {.process = x_ ? x_->number_property(window, x_->atom("_NET_WM_PID")) : 0};
  }

  std::optional<std::string> program_name(ProcessId process) override {
    std::error_code error;
    const auto program = std::filesystem::read_symlink(fmt::format("/proc/{}/exe", process), error);
    if (error) return std::nullopt;
    return program.filename();
  }

  // Mapping a minimized window is how X restores it.
  void show(WindowId window, bool restore) override {
    if (x_ && restore) x_->succeeded(xcb_map_window_checked(x_->get(), window));
  }

  // The window manager does not answer, so having asked counts as success.
  ForegroundAttempt set_foreground(WindowId window) override {
    if (x_) request_activation(*x_, window);
    return {.succeeded = x_.has_value()};
  }

  // Activating raises the window too, and there is no foreground lock to get round.
  bool bring_to_top(WindowId window) override { return set_foreground(window).succeeded; }
  bool share_input(std::uint32_t, std::uint32_t, bool) override { return false; }

 private:
  const Result<XConnection> x_ = XConnection::open();
};

}  // namespace

std::unique_ptr<ForegroundControl> open_foreground_control() {
  return std::make_unique<XForegroundControl>();
}

}  // namespace tovali::platform
