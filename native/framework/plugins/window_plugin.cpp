#include "framework/app.h"
#include "framework/plugins/core_plugins.h"

namespace tovali {
namespace {

using platform::Window;

Result<Window*> find_window(const Call& call, const std::string& label) {
  if (auto* window = call.app.window(label)) return window;
  return fail("Window {} not found", label);
}

/// A command that takes a window's label and then the arguments of one of its setters.
template <typename... Values>
auto forward_to(void (Window::*setter)(Values...)) {
  return [setter](const Call& call, const std::string& label, Values... values) {
    return find_window(call, label).map([&](Window* window) { (window->*setter)(values...); });
  };
}

Result<bool> is_visible(const Call& call, const std::string& label) {
  return find_window(call, label).map([](Window* window) { return window->is_visible(); });
}

Result<Json> current_monitor(const Call& call) {
  return find_window(call, call.window_label).map([](Window* window) -> Json {
    const auto monitor = window->monitor();
    if (!monitor) return nullptr;
    return {{"position", {{"x", monitor->x}, {"y", monitor->y}}},
            {"size", {{"width", monitor->width}, {"height", monitor->height}}},
            {"scaleFactor", monitor->scale_factor}};
  });
}

}  // namespace

Plugin init_window_plugin() {
  Plugin plugin{.name = "window"};
  auto& commands = plugin.commands;
  commands.add("get_all_windows", {}, [](const Call& call) { return call.app.window_labels(); });
  commands.add("is_visible", {"label"}, is_visible);
  commands.add("current_monitor", {}, current_monitor);
  commands.add("show", {"label"}, forward_to(&Window::show));
  commands.add("hide", {"label"}, forward_to(&Window::hide));
  commands.add("set_always_on_top", {"label", "value"}, forward_to(&Window::set_always_on_top));
  commands.add("set_resizable", {"label", "value"}, forward_to(&Window::set_resizable));
  commands.add("set_position", {"label", "x", "y"}, forward_to(&Window::set_position));
  commands.add("set_title", {"label", "value"}, forward_to(&Window::set_title));
  return plugin;
}

}  // namespace tovali
