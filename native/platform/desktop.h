#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/result.h"

namespace tovali::platform {

struct Point {
  int x = 0;
  int y = 0;
};

struct DesktopIcon {
  /// Empty when it cannot be read.
  std::string name;
  bool is_folder = false;
  std::optional<Point> position;
};

struct DesktopView {
  /// In the desktop's own order. Only some queries need these, so their failure is kept apart.
  Result<std::vector<DesktopIcon>> icons;
  Result<Point> spacing;
  std::optional<DesktopIcon> focused;
};

Result<DesktopView> read_desktop();

struct Bounds {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Bounds&) const = default;
};

enum class ControlType { other, button, edit };

/// An element of the taskbar's accessibility tree. What cannot be read keeps its default.
struct AutomationElement {
  std::string name;
  std::string automation_id;
  std::string class_name;
  Bounds bounds;
  ControlType control_type = ControlType::other;
  bool offscreen = false;
  bool keyboard_focusable = false;
};

/// The class of the buttons that stand for applications.
inline constexpr const char* kTaskListButtonClass = "Taskbar.TaskListButtonAutomationPeer";

struct TaskbarScan {
  /// Unfiltered: one button may be here several times.
  std::vector<AutomationElement> elements;
  std::optional<int> notification_area_left;
};

Result<TaskbarScan> scan_taskbar();

}  // namespace tovali::platform
