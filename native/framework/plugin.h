#pragma once

#include <functional>
#include <string>

#include "framework/bridge/command_table.h"

namespace tovali {

/// A named group of commands, which pages call as "plugin:<name>|<command>".
struct Plugin {
  std::string name;
  CommandTable commands;
  /// Runs on the main thread before any window exists: the place for App::manage.
  std::function<void(App&)> setup;
  /// Runs once on the main thread before the process ends. No destructor runs after it.
  std::function<void(App&)> on_exit;
};

}  // namespace tovali
