#include "framework/plugins/global_shortcut_plugin.h"

#include "framework/app.h"

namespace tovali {
namespace {

Result<platform::Shortcut> parse_shortcut(const std::string_view text) {
  auto rest = text;
  const auto take = [&](std::string_view modifier) {
    const bool present = rest.starts_with(modifier);
    if (present) rest.remove_prefix(modifier.size());
    return present;
  };
  platform::Shortcut shortcut{
      .control = take("Ctrl+"), .alt = take("Alt+"), .shift = take("Shift+")};
  if (rest.size() != 1 || rest[0] < 'A' || rest[0] > 'Z') return fail("{} is not a shortcut", text);
  shortcut.key = rest[0];
  return shortcut;
}

}  // namespace

Plugin init_global_shortcut_plugin() { return {.name = "global-shortcut"}; }

Result<> register_global_shortcut(App& app, std::string_view text, void (*on_pressed)(App&)) {
  return parse_shortcut(text).and_then([&](platform::Shortcut shortcut) {
    return app.window_system().register_shortcut(
        shortcut, [&app, on_pressed] { app.post([&app, on_pressed] { on_pressed(app); }); });
  });
}

}  // namespace tovali
