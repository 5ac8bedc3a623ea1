#include "desktop/taskbar_layout_refine.h"

#include <algorithm>
#include <tuple>

#include "foundation/ascii.h"

namespace tovali {
namespace {

using platform::Bounds;
using Elements = std::vector<TaskbarElement>;

Bounds intersection(const Bounds& a, const Bounds& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

void sort_by_position(Elements& elements) {
  std::ranges::stable_sort(elements, {}, [](const TaskbarElement& element) {
    return std::tie(element.bounds.left, element.bounds.top, element.bounds.right, element.name);
  });
}

bool is_duplicate_element(const TaskbarElement& a, const TaskbarElement& b) {
  if (a.kind != b.kind) return false;
  if (!a.automation_id.empty() && a.automation_id == b.automation_id) return true;
  const std::int64_t smaller_area = std::min(area_of(a.bounds), area_of(b.bounds));
  return ascii_lower(a.name) == ascii_lower(b.name) &&
         2 * area_of(intersection(a.bounds, b.bounds)) >= smaller_area;
}

Elements drop_duplicates(const Elements& elements) {
  Elements kept;
  for (const TaskbarElement& element : elements) {
    const auto duplicates = [&](const auto& other) { return is_duplicate_element(element, other); };
    if (std::ranges::none_of(kept, duplicates)) kept.push_back(element);
  }
  return kept;
}

Elements drop_contained_elements(const Elements& elements) {
  Elements kept;
  for (const TaskbarElement& element : elements) {
    const auto encloses = [&](const TaskbarElement& other) {
      return other.bounds != element.bounds &&
             intersection(other.bounds, element.bounds) == element.bounds;
    };
    if (element.keyboard_focusable || std::ranges::none_of(elements, encloses)) {
      kept.push_back(element);
    }
  }
  return kept;
}

bool is_plainer(const TaskbarElement& a, const TaskbarElement& b) {
  if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
  return area_of(a.bounds) > area_of(b.bounds);
}

/// Keeps one element of each kind but applications, unless another is a focusable control with an
/// identity of its own. Expects a list without duplicates.
Elements merge_kinds(const Elements& elements) {
  Elements merged;
  for (const TaskbarElement& element : elements) {
    const bool stands_alone =
        element.kind == kAppKind || (element.keyboard_focusable && !element.automation_id.empty());
    const auto counterpart = std::ranges::find(merged, element.kind, &TaskbarElement::kind);
    if (stands_alone || counterpart == merged.end()) {
      merged.push_back(element);
    } else if (is_plainer(element, *counterpart)) {
      *counterpart = element;
    }
  }
  return merged;
}

}  // namespace

std::int64_t area_of(const Bounds& bounds) {
  const auto extent = [](std::int64_t from, std::int64_t to) {
    return std::max<std::int64_t>(to - from, 0);
  };
  return extent(bounds.left, bounds.right) * extent(bounds.top, bounds.bottom);
}

Elements refine_elements(Elements elements) {
  sort_by_position(elements);
  elements = merge_kinds(drop_contained_elements(drop_duplicates(elements)));
  sort_by_position(elements);
  return elements;
}

}  // namespace tovali
