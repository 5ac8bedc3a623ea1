#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/result.h"
#include "platform/clock.h"
#include "platform/registration.h"
#include "platform/virtual_keys.h"

namespace tovali::platform {

/// Indexed by virtual key.
using KeySet = std::bitset<256>;

/// A key event as the device sent it, before any program had a chance to take it.
struct RawKeyEvent {
  static constexpr std::uint16_t kKeyUp = 1;
  static constexpr std::uint16_t kExtended = 2;

  std::uint16_t virtual_key = 0;
  std::uint16_t make_code = 0;
  std::uint16_t flags = 0;
  /// For diagnostics only: 0 when delivered in the foreground, 1 in the background.
  std::uintptr_t message_delivery = 1;
  std::uintptr_t header_delivery = 1;

  bool key_up() const { return (flags & kKeyUp) != 0; }
  bool extended() const { return (flags & kExtended) != 0; }
};

inline constexpr int kSpeakHotKeyId = 41003;

/// The keyboard of the whole desktop. Only the hot key is kept from other programs.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  /// May be called from any thread.
  virtual KeySet pressed_keys() = 0;
  /// Calls `poll` after every pause. Where the system can be trusted to tell of the next key, it
  /// rests from a second after the last one.
  virtual RegistrationPtr poll_keys(Milliseconds pause, std::function<void()> poll) = 0;
  /// Also reports keys that a screen reader swallows before they show in `pressed_keys`.
  virtual Result<RegistrationPtr> hook_keys(std::function<void(VirtualKey, bool down)> on_key) = 0;
  /// Takes Alt+Shift+J.
  virtual Result<RegistrationPtr> register_speak_hot_key(std::function<void()> on_press) = 0;
  /// On Windows a second one displaces the first: it keeps one raw-keyboard target per process.
  virtual Result<RegistrationPtr> listen_raw(std::function<void(const RawKeyEvent&)> on_key) = 0;
};

/// Where the desktop gives no global keys, none is ever pressed and each registration says why.
std::unique_ptr<Keyboard> open_keyboard();

}  // namespace tovali::platform
