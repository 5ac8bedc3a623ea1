#include "desktop/taskbar_layout.h"

#include <gmock/gmock.h>

namespace tovali {
namespace {

using platform::AutomationElement;
using platform::ControlType;
using platform::TaskbarScan;
using testing::ElementsAre;

AutomationElement button(std::string name, int left, int right, std::string id = "") {
  return {.name = std::move(name),
          .automation_id = std::move(id),
          .bounds = {left, 1032, right, 1080},
          .control_type = ControlType::button,
          .keyboard_focusable = true};
}

template <typename Value>
AutomationElement with(Value AutomationElement::*field, std::type_identity_t<Value> value,
                       AutomationElement element) {
  element.*field = value;
  return element;
}

std::vector<std::string> buttons_of(const TaskbarScan& scan) {
  const auto layout = read_taskbar_layout(scan);
  if (!layout) return {layout.error()};
  std::vector<std::string> lines;
  for (const auto& [name, position, is_running, kind] : layout->items) {
    lines.push_back(
        fmt::format("{} {} {}{}", position, kind, name, is_running ? " (running)" : ""));
  }
  return lines;
}

TEST(Taskbar, ReadsACentredTaskbarThatWasScannedTwice) {
  using E = AutomationElement;
  std::vector elements{
      button("Start", 700, 744, "StartButton"),
      button("Search", 744, 900, "SearchButton"),
      with(&E::keyboard_focusable, false, button("Highlights", 860, 896)),
      button("Task View", 900, 944, "TaskViewButton"),
      button(" File Explorer PINNED ", 944, 988, "Appid: Explorer"),
      button("Word - 2 Running Windows pinned", 988, 1032, "Appid: Word"),
      with(&E::class_name, platform::kTaskListButtonClass, button("Research - notes", 1032, 1076)),
      button("31°C Sunny", 0, 150),
      with(&E::offscreen, true, button("Overflowed", 1076, 1120)),
      with(&E::control_type, ControlType::other, button("Running applications", 944, 1120)),
      button("Collapsed", 1120, 1120),
      button("Show Hidden Icons", 1700, 1732),
  };
  const std::vector from_child_window = elements;
  elements.insert(elements.end(), from_child_window.begin(), from_child_window.end());

  EXPECT_THAT(buttons_of({elements, 1700}),
              ElementsAre("1 widgets 31°C Sunny", "2 start Start", "3 search Search",
                          "4 taskView Task View", "5 app File Explorer", "6 app Word (running)",
                          "7 app Research - notes"));
  EXPECT_EQ(read_taskbar_layout({elements, 1700})->raw_names.at(4), "File Explorer PINNED");
}

TEST(Taskbar, KeepsOneElementForEachButton) {
  const auto edit = [](AutomationElement element) {
    return with(&AutomationElement::control_type, ControlType::edit, std::move(element));
  };
  EXPECT_THAT(
      buttons_of({{edit(button("Type here to search", 48, 390)), button("Search", 390, 440)}}),
      ElementsAre("1 search Search"));
  EXPECT_THAT(buttons_of({{button("Search A", 0, 40), button("Search B", 40, 99)}}),
              ElementsAre("1 search Search B"));
  EXPECT_THAT(buttons_of({{button("Search", 0, 40), button("Search web", 40, 80, "Web")}}),
              ElementsAre("1 search Search", "2 search Search web"));
  EXPECT_THAT(buttons_of({{button("Mail", 0, 40), button("MAIL", 20, 60), button("mail", 21, 61)}}),
              ElementsAre("1 app Mail", "2 app mail"));
  EXPECT_THAT(buttons_of({{edit(button("Address", 0, 40))}}),
              ElementsAre("No visible main taskbar elements found"));
}

}  // namespace
}  // namespace tovali
