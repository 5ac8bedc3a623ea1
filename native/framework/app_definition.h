#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/plugin.h"

namespace tovali {

struct WindowEvent {
  enum class Kind { resized, focused, close_requested };

  std::string window_label;
  Kind kind;
  /// For `focused`: gained or lost.
  bool focused = false;
  /// For `close_requested`: set it to keep the window open.
  bool prevent_close = false;
};

/// The last window has gone, or a restart was asked for.
struct ExitRequest {
  /// Set it to keep the event loop running.
  bool prevent_exit = false;
};

/// What an application adds to the framework. Every handler is optional and runs on the main
/// thread.
struct AppDefinition {
  std::vector<Plugin> plugins;
  /// Runs once, when the windows exist.
  std::function<void(App&)> setup;
  /// Gets the commands without a plug-in prefix; false means that it has no such command.
  std::function<bool(Invocation)> command_handler;
  std::function<void(App&, WindowEvent&)> window_event_handler;
  std::function<void(App&, ExitRequest&)> run_event_handler;
};

}  // namespace tovali
