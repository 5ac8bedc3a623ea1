#pragma once

#include <functional>
#include <string_view>

#include "framework/plugin.h"

namespace tovali {

/// It has no commands: only native code registers shortcuts.
Plugin init_global_shortcut_plugin();

/// Takes a text such as "Alt+Shift+K". The handler runs on the main thread at each press, whichever
/// program is in front.
Result<> register_global_shortcut(App& app, std::string_view text, void (*on_pressed)(App&));

}  // namespace tovali
