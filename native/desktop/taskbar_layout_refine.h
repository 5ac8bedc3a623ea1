#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/desktop.h"

namespace tovali {

inline constexpr std::string_view kAppKind = "app";

/// A usable element, with its name and automation id trimmed.
struct TaskbarElement : platform::AutomationElement {
  std::string_view kind;
};

/// 0 for an empty or inverted rectangle.
std::int64_t area_of(const platform::Bounds& bounds);

/// The accessibility tree shows one button several times and in several layers. This keeps one
/// element for each, in screen order.
std::vector<TaskbarElement> refine_elements(std::vector<TaskbarElement> elements);

}  // namespace tovali
