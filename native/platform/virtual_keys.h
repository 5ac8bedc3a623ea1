#pragma once

#include <cstdint>

namespace tovali {

/// Windows' virtual-key numbers serve as the key code on every platform. Digits and letters have
/// the code of their (capital) character.
using VirtualKey = std::uint8_t;

namespace vk {

inline constexpr VirtualKey kBackspace = 8;
inline constexpr VirtualKey kTab = 9;
inline constexpr VirtualKey kEnter = 13;
inline constexpr VirtualKey kShift = 16;
inline constexpr VirtualKey kCtrl = 17;
inline constexpr VirtualKey kAlt = 18;
inline constexpr VirtualKey kEscape = 27;
inline constexpr VirtualKey kSpace = 32;
inline constexpr VirtualKey kPageUp = 33;
inline constexpr VirtualKey kPageDown = 34;
inline constexpr VirtualKey kEnd = 35;
inline constexpr VirtualKey kHome = 36;
inline constexpr VirtualKey kLeft = 37;
inline constexpr VirtualKey kUp = 38;
inline constexpr VirtualKey kRight = 39;
inline constexpr VirtualKey kDown = 40;
inline constexpr VirtualKey kInsert = 45;
inline constexpr VirtualKey kDelete = 46;
inline constexpr VirtualKey kLeftMeta = 91;
inline constexpr VirtualKey kRightMeta = 92;
inline constexpr VirtualKey kNumpad0 = 96;
inline constexpr VirtualKey kSeparator = 108;
inline constexpr VirtualKey kF1 = 112;
inline constexpr VirtualKey kF12 = 123;
inline constexpr VirtualKey kLeftShift = 160;
inline constexpr VirtualKey kRightShift = 161;
inline constexpr VirtualKey kLeftCtrl = 162;
inline constexpr VirtualKey kRightCtrl = 163;
inline constexpr VirtualKey kLeftAlt = 164;
inline constexpr VirtualKey kRightAlt = 165;
inline constexpr VirtualKey kSemicolon = 186;
inline constexpr VirtualKey kEqual = 187;
inline constexpr VirtualKey kComma = 188;
inline constexpr VirtualKey kMinus = 189;
inline constexpr VirtualKey kPeriod = 190;
inline constexpr VirtualKey kSlash = 191;
inline constexpr VirtualKey kGrave = 192;
inline constexpr VirtualKey kLeftBracket = 219;
inline constexpr VirtualKey kBackslash = 220;
inline constexpr VirtualKey kRightBracket = 221;
inline constexpr VirtualKey kApostrophe = 222;

}  // namespace vk
}  // namespace tovali
