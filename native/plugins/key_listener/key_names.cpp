#include "plugins/key_listener/key_names.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tovali::key_listener {
namespace {

using NameTable = std::array<std::string_view, 256>;

struct NamedKey {
  VirtualKey key;
  std::string_view name;
};

constexpr std::array<NamedKey, 10> kNavigationKeys{{
    {vk::kTab, "Tab"},
    {vk::kEscape, "Escape"},
    {vk::kPageUp, "PageUp"},
    {vk::kPageDown, "PageDown"},
    {vk::kEnd, "End"},
    {vk::kHome, "Home"},
    {vk::kLeft, "ArrowLeft"},
    {vk::kUp, "ArrowUp"},
    {vk::kRight, "ArrowRight"},
    {vk::kDown, "ArrowDown"},
}};

/// The keys that both tables name, and the given ones.
constexpr NameTable shared_names_with(std::initializer_list<NamedKey> more) {
  constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  NameTable names;
  names.fill("");
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    names[static_cast<VirtualKey>(kCharacters[i])] = kCharacters.substr(i, 1);
  }
  names[vk::kEnter] = "Enter";
  names[vk::kSpace] = "Space";
  for (const auto& [key, name] : kNavigationKeys) names[key] = name;
  for (const auto& [key, name] : more) names[key] = name;
  return names;
}

constexpr NameTable kPollerNames = shared_names_with({
    {vk::kBackspace, "Backspace"},
    {vk::kDelete, "Delete"},
    {vk::kF1, "F1"},
    {vk::kF1 + 1, "F2"},
    {vk::kF1 + 2, "F3"},
    {vk::kF1 + 3, "F4"},
    {vk::kF1 + 4, "F5"},
    {vk::kF1 + 5, "F6"},
    {vk::kF1 + 6, "F7"},
    {vk::kF1 + 7, "F8"},
    {vk::kF1 + 8, "F9"},
    {vk::kF1 + 9, "F10"},
    {vk::kF1 + 10, "F11"},
    {vk::kF12, "F12"},
    {vk::kSemicolon, ";"},
    {vk::kEqual, "="},
    {vk::kComma, ","},
    {vk::kMinus, "-"},
    {vk::kPeriod, "."},
    {vk::kSlash, "/"},
    {vk::kGrave, "`"},
    {vk::kLeftBracket, "["},
    {vk::kBackslash, "\\"},
    {vk::kRightBracket, "]"},
    {vk::kApostrophe, "'"},
});

constexpr NameTable kWatchNames =
    shared_names_with({{vk::kSeparator, "Enter"}, {vk::kInsert, "Insert"}});

}  // namespace

std::string_view poller_key_name(VirtualKey key) { return kPollerNames[key]; }

std::string_view os_watch_key_name(VirtualKey key) { return kWatchNames[key]; }

bool is_navigation_key_name(std::string_view name) {
  return std::ranges::find(kNavigationKeys, name, &NamedKey::name) != kNavigationKeys.end();
}

}  // namespace tovali::key_listener
