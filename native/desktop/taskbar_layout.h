#pragma once

#include <string>
#include <vector>

#include "foundation/result.h"
#include "platform/desktop.h"

namespace tovali {

struct TaskbarItem {
  std::string name;
  /// From 1, left to right.
  int position;
  bool is_running;
  /// "app", "start", "taskView", "search" or "widgets".
  std::string kind;
};

struct TaskbarLayout {
  std::vector<TaskbarItem> items;
  /// The items' names before cleaning.
  std::vector<std::string> raw_names;
};

/// The buttons that a learner meets on the taskbar, each once.
Result<TaskbarLayout> read_taskbar_layout(const platform::TaskbarScan& scan);

}  // namespace tovali
