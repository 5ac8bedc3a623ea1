#include "desktop/desktop_icons.h"

#include <gtest/gtest.h>

#include "desktop/result_json.h"

namespace tovali {
namespace {

using platform::DesktopIcon;
using platform::DesktopView;
using platform::Point;

const DesktopView kDesktop{
    .icons = std::vector<DesktopIcon>{{"Übung", true, Point{90, 5}},
                                      {"", false, Point{-500, -500}},
                                      {"Half a cell down", false, Point{12, 45}},
                                      {"Recycle Bin", true, Point{10, 7}},
                                      {"On top of the bin", false, Point{10, 7}},
                                      {"Behind Übung", false, Point{90, 5}},
                                      {"Nowhere", false, std::nullopt}},
    .spacing = Point{80, 80}};

template <typename Value>
std::string answer(const Result<Value>& result) {
  return result ? to_json_text(*result) : result.error();
}

TEST(DesktopIcons, AreListedInTheDesktopsOwnOrderOnItsGrid) {
  EXPECT_EQ(answer(get_desktop_layout(kDesktop)),
            R"([{"name":"Übung","row":1,"column":2,"isFolder":true},)"
            R"({"name":"Half a cell down","row":2,"column":1,"isFolder":false},)"
            R"({"name":"Recycle Bin","row":1,"column":1,"isFolder":true},)"
            R"({"name":"On top of the bin","row":1,"column":1,"isFolder":false},)"
            R"({"name":"Behind Übung","row":1,"column":2,"isFolder":false}])");
  const auto items = enumerate_desktop_items(kDesktop).value();
  EXPECT_EQ(items.size(), 6U);
  EXPECT_EQ(items.back().name, "Nowhere");
}

TEST(DesktopIcons, AreFoundByPlaceAndByName) {
  EXPECT_EQ(answer(get_desktop_first_item(kDesktop)), R"({"name":"Recycle Bin","isFolder":true})");
  EXPECT_EQ(answer(get_desktop_last_item(kDesktop)), R"({"name":"Übung","isFolder":true})");
  EXPECT_EQ(answer(get_desktop_item_position(kDesktop, "\u00A0üBUNG ")), R"({"row":1,"column":2})");
  EXPECT_EQ(answer(get_desktop_item_position(kDesktop, "Nowhere")), "null");
}

TEST(DesktopIcons, OnlyTheGridNeedsASpacing) {
  const DesktopView empty{.spacing = Point{80, 0}, .focused = DesktopIcon{""}};
  EXPECT_EQ(answer(get_desktop_layout(empty)), "IFolderView::GetSpacing returned invalid spacing");
  EXPECT_EQ(answer(enumerate_desktop_items(empty)), "[]");
  EXPECT_EQ(answer(get_desktop_last_item(empty)), "null");
  EXPECT_EQ(answer(get_desktop_focused_item(empty)), "null");
}

}  // namespace
}  // namespace tovali
