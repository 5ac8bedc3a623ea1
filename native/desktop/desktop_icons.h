#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"
#include "platform/desktop.h"

namespace tovali {

struct DesktopItem {
  std::string name;
  bool is_folder;
};

/// Rows and columns count from 1.
struct DesktopItemPosition {
  int row;
  int column;
};

struct DesktopLayoutItem {
  DesktopItem item;
  DesktopItemPosition position;
};

// Lists keep the desktop's own order, by which the page numbers the icons.
Result<std::vector<DesktopItem>> enumerate_desktop_items(const platform::DesktopView& view);
Result<std::vector<DesktopLayoutItem>> get_desktop_layout(const platform::DesktopView& view);

// First and last go column by column, top to bottom within a column.
Result<std::optional<DesktopItem>> get_desktop_first_item(const platform::DesktopView& view);
Result<std::optional<DesktopItem>> get_desktop_last_item(const platform::DesktopView& view);

Result<std::optional<DesktopItem>> get_desktop_focused_item(const platform::DesktopView& view);
Result<std::optional<DesktopItemPosition>> get_desktop_item_position(
    const platform::DesktopView& view, std::string_view item_name);

}  // namespace tovali
