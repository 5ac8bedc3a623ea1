#include "platform/linux/x_key_map.h"

#include <X11/keysym.h>

#include <algorithm>
#include <span>

namespace tovali::platform {
namespace {

struct Symbol {
  xcb_keysym_t symbol;
  VirtualKey key;
};

constexpr auto kSymbols = std::to_array<Symbol>({
    {XK_BackSpace, vk::kBackspace},
    {XK_Tab, vk::kTab},
    {XK_Return, vk::kEnter},
    {XK_KP_Enter, vk::kEnter},
    {XK_Escape, vk::kEscape},
    {XK_space, vk::kSpace},
    {XK_Page_Up, vk::kPageUp},
    {XK_Page_Down, vk::kPageDown},
    {XK_End, vk::kEnd},
    {XK_Home, vk::kHome},
    {XK_Left, vk::kLeft},
    {XK_Up, vk::kUp},
    {XK_Right, vk::kRight},
    {XK_Down, vk::kDown},
    {XK_Insert, vk::kInsert},
    {XK_Delete, vk::kDelete},
    {XK_Super_L, vk::kLeftMeta},
    {XK_Super_R, vk::kRightMeta},
    {XK_KP_Insert, vk::kNumpad0},
    {XK_Shift_L, vk::kLeftShift},
    {XK_Shift_R, vk::kRightShift},
    {XK_Control_L, vk::kLeftCtrl},
    {XK_Control_R, vk::kRightCtrl},
    {XK_Alt_L, vk::kLeftAlt},
    {XK_Alt_R, vk::kRightAlt},
    {XK_semicolon, vk::kSemicolon},
    {XK_equal, vk::kEqual},
    {XK_comma, vk::kComma},
    {XK_minus, vk::kMinus},
    {XK_period, vk::kPeriod},
    {XK_slash, vk::kSlash},
    {XK_grave, vk::kGrave},
    {XK_bracketleft, vk::kLeftBracket},
    {XK_backslash, vk::kBackslash},
    {XK_bracketright, vk::kRightBracket},
    {XK_apostrophe, vk::kApostrophe},
});

VirtualKey virtual_key_of(xcb_keysym_t symbol) {
  if (symbol >= XK_a && symbol <= XK_z) return static_cast<VirtualKey>(symbol - XK_a + 'A');
  if (symbol >= XK_0 && symbol <= XK_9) return static_cast<VirtualKey>(symbol);
  if (symbol >= XK_F1 && symbol <= XK_F12) return static_cast<VirtualKey>(symbol - XK_F1 + vk::kF1);
  const auto entry = std::ranges::find(kSymbols, symbol, &Symbol::symbol);
  return entry == kSymbols.end() ? 0 : entry->key;
}

}  // namespace

XKeyMap read_key_map(const XConnection& x) {
  XKeyMap map{};
  const xcb_setup_t* setup = xcb_get_setup(x.get());
  if (setup == nullptr) return map;
  const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  const auto mapping = x.reply(xcb_get_keyboard_mapping_reply,
                               xcb_get_keyboard_mapping(x.get(), setup->min_keycode, count));
  if (!mapping || mapping->keysyms_per_keycode == 0) return map;

  const std::size_t columns = mapping->keysyms_per_keycode;
  const std::span symbols(xcb_get_keyboard_mapping_keysyms(mapping.get()), count * columns);
  for (std::size_t row = 0; row < count; ++row) {
    VirtualKey key = virtual_key_of(symbols[row * columns]);
    // Column 2 is the second layout unshifted, where the Latin letters are when the first has none.
    if (key == 0 && columns > 2) key = virtual_key_of(symbols[row * columns + 2]);
    map[setup->min_keycode + row] = key;
  }
  return map;
}

}  // namespace tovali::platform
