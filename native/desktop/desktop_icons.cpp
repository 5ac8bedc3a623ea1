#include "desktop/desktop_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "foundation/text.h"
#include "platform/letter_case.h"

namespace tovali {
namespace {

using platform::DesktopIcon;
using platform::DesktopView;
using platform::Point;

struct PlacedItem {
  DesktopItem item;
  Point position;
};

std::vector<PlacedItem> placed_items(const std::vector<DesktopIcon>& icons) {
  std::vector<PlacedItem> items;
  for (const auto& [name, is_folder, position] : icons) {
    if (position && !name.empty()) items.push_back({{name, is_folder}, *position});
  }
  return items;
}

template <typename Order>
Result<std::optional<DesktopItem>> foremost_item(const DesktopView& view, Order order) {
  if (!view.icons) return fail(view.icons.error());
  const auto items = placed_items(*view.icons);
  const auto best = std::ranges::min_element(items, order, [](const PlacedItem& placed) {
    return std::pair(placed.position.x, placed.position.y);
  });
  if (best == items.end()) return std::nullopt;
  return best->item;
}

int grid_cell(int coordinate, int origin, int spacing) {
  const double cell = std::round((static_cast<double>(coordinate) - origin) / spacing) + 1;
  return static_cast<int>(std::min<double>(cell, std::numeric_limits<int>::max()));
}

std::vector<DesktopLayoutItem> to_grid_cells(const std::vector<PlacedItem>& items, Point spacing) {
  Point origin{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  for (const auto& [item, position] : items) {
    origin = {std::min(origin.x, position.x), std::min(origin.y, position.y)};
  }
  std::vector<DesktopLayoutItem> cells;
  for (const auto& [item, position] : items) {
    cells.push_back({item,
                     {.row = grid_cell(position.y, origin.y, spacing.y),
                      .column = grid_cell(position.x, origin.x, spacing.x)}});
  }
  return cells;
}

}  // namespace

Result<std::vector<DesktopItem>> enumerate_desktop_items(const DesktopView& view) {
  if (!view.icons) return fail(view.icons.error());
  std::vector<DesktopItem> items;
  for (const DesktopIcon& icon : *view.icons) {
    if (!icon.name.empty()) items.push_back({icon.name, icon.is_folder});
  }
  return items;
}

Result<std::vector<DesktopLayoutItem>> get_desktop_layout(const DesktopView& view) {
  if (!view.icons) return fail(view.icons.error());
  if (!view.spacing) return fail(view.spacing.error());
  if (view.spacing->x <= 0 || view.spacing->y <= 0) {
    return fail("IFolderView::GetSpacing returned invalid spacing");
  }
  return to_grid_cells(placed_items(*view.icons), *view.spacing);
}

Result<std::optional<DesktopItem>> get_desktop_first_item(const DesktopView& view) {
  return foremost_item(view, std::less());
}

Result<std::optional<DesktopItem>> get_desktop_last_item(const DesktopView& view) {
  return foremost_item(view, std::greater());
}

Result<std::optional<DesktopItem>> get_desktop_focused_item(const DesktopView& view) {
  if (!view.focused || view.focused->name.empty()) return std::nullopt;
  return DesktopItem{view.focused->name, view.focused->is_folder};
}

Result<std::optional<DesktopItemPosition>> get_desktop_item_position(const DesktopView& view,
                                                                     std::string_view item_name) {
  const auto layout = get_desktop_layout(view);
  if (!layout) return fail(layout.error());
  const std::string wanted = platform::lower_case(trim_white_space(item_name));
  for (const auto& [item, position] : *layout) {
    if (platform::lower_case(trim_white_space(item.name)) == wanted) return position;
  }
  return std::nullopt;
}

}  // namespace tovali
