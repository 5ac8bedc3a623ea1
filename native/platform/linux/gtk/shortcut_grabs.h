#pragma once

#include <gdk/gdk.h>

#include <vector>

#include "platform/window_system.h"

namespace tovali::platform {

/// System-wide shortcuts as key grabs on GTK's own X connection, so that they arrive on the main
/// thread.
class ShortcutGrabs {
 public:
  ShortcutGrabs() { gdk_window_add_filter(nullptr, filter, this); }
  ShortcutGrabs(const ShortcutGrabs&) = delete;
  ~ShortcutGrabs() { gdk_window_remove_filter(nullptr, filter, this); }

  Result<> add(Shortcut shortcut, std::function<void()> on_pressed);

 private:
  struct Grab {
    unsigned key_code;
    unsigned modifiers;
    std::function<void()> on_pressed;
    bool is_held = false;
  };

  static GdkFilterReturn filter(GdkXEvent* event, GdkEvent*, gpointer self);

  std::vector<Grab> grabs_;
};

}  // namespace tovali::platform
