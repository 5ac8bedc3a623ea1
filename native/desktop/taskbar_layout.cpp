#include "desktop/taskbar_layout.h"

#include <optional>
#include <string_view>

#include "desktop/taskbar_layout_refine.h"
#include "foundation/ascii.h"
#include "foundation/text.h"
#include "platform/letter_case.h"

namespace tovali {
namespace {

using platform::AutomationElement;
using platform::ControlType;

constexpr std::string_view kRunning = "running window";
constexpr std::string_view kPinned = " pinned";

bool is_usable(const AutomationElement& element, std::optional<int> notification_area_left) {
  return !element.name.empty() && !element.offscreen && area_of(element.bounds) > 0 &&
         element.control_type != ControlType::other &&
         (!notification_area_left || element.bounds.left < *notification_area_left);
}

std::optional<std::string_view> kind_of(const AutomationElement& element) {
  const std::string name = platform::lower_case(element.name);
  const std::string id = platform::lower_case(element.automation_id);
  const std::string class_name = platform::lower_case(element.class_name);
  const auto mentions = [&](std::string_view word) {
    return contains(name, word) || contains(id, word) || contains(class_name, word);
  };
  if (element.class_name == platform::kTaskListButtonClass || contains(name, kRunning) ||
      name.ends_with(kPinned)) {
    return kAppKind;
  }
  if (name == "start" || contains(id, "start")) return "start";
  if (contains(name, "task view") || contains(id, "taskview")) return "taskView";
  if (mentions("search")) return "search";
  if (mentions("widget") || contains(name, "weather") || contains(name, "°")) return "widgets";
  if (element.control_type == ControlType::button) return kAppKind;
  return std::nullopt;
}

std::vector<TaskbarElement> classify_elements(const platform::TaskbarScan& scan) {
  std::vector<TaskbarElement> classified;
  for (AutomationElement element : scan.elements) {
    element.name = std::string(trim_white_space(element.name));
    element.automation_id = std::string(trim_white_space(element.automation_id));
    if (!is_usable(element, scan.notification_area_left)) continue;
    if (const auto kind = kind_of(element)) classified.push_back({std::move(element), *kind});
  }
  return classified;
}

/// Leaves out the state that Windows appends, as in "Word - 2 running windows" or "Mail pinned".
std::string cleaned_name(std::string_view name) {
  const std::size_t dash = name.find(" - ");
  if (dash != std::string_view::npos &&
      contains(platform::lower_case(name.substr(dash)), kRunning)) {
    name = name.substr(0, dash);
  }
  if (ascii_lower(name).ends_with(kPinned)) name.remove_suffix(kPinned.size());
  return std::string(trim_white_space(name));
}

TaskbarItem to_taskbar_item(const TaskbarElement& element, int position) {
  return {.name = cleaned_name(element.name),
          .position = position,
          .is_running = contains(platform::lower_case(element.name), kRunning),
          .kind = std::string(element.kind)};
}

}  // namespace

Result<TaskbarLayout> read_taskbar_layout(const platform::TaskbarScan& scan) {
  TaskbarLayout layout;
  int position = 0;
  for (const TaskbarElement& element : refine_elements(classify_elements(scan))) {
    layout.items.push_back(to_taskbar_item(element, ++position));
    layout.raw_names.push_back(element.name);
  }
  if (layout.items.empty()) return fail("No visible main taskbar elements found");
  return layout;
}

}  // namespace tovali
