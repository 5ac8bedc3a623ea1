#include "platform/keyboard.h"

#include <xcb/xinput.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "platform/linux/x_connection.h"
#include "platform/linux/x_key_map.h"
#include "platform/this_process.h"

namespace tovali::platform {
namespace {

/// X counts Caps Lock and Num Lock among the modifiers, so a hot key needs a grab for each state.
constexpr std::array<std::uint16_t, 4> kLockStates{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                   XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t kAltShift = XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT;
/// X key codes are the kernel's, plus this.
constexpr std::uint32_t kKeyCodeOffset = 8;

Result<XConnection> connect_for_global_keys() {
  if (environment_variable("XDG_SESSION_TYPE") == "wayland") {
    return fail("Wayland does not let a program see the keys pressed in other programs");
  }
  return XConnection::open();
}

bool select_raw_keys(const XConnection& x) {
  // From version 2.1 on, raw events also arrive while a screen reader holds a grab.
  if (!x.reply(xcb_input_xi_query_version_reply, xcb_input_xi_query_version(x.get(), 2, 1))) {
    return false;
  }
  const struct {
    xcb_input_event_mask_t head{XCB_INPUT_DEVICE_ALL_MASTER, 1};
    std::uint32_t events =
        XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
  } mask;
  return x.succeeded(xcb_input_xi_select_events_checked(x.get(), x.root(), 1, &mask.head));
}

RawKeyEvent to_raw_key_event(const xcb_input_raw_key_press_event_t& event, const XKeyMap& map) {
  const bool key_up = event.event_type == XCB_INPUT_RAW_KEY_RELEASE;
  return {.virtual_key = event.detail < map.size() ? map[event.detail] : VirtualKey{0},
          .make_code = static_cast<std::uint16_t>(event.detail - kKeyCodeOffset),
          .flags = key_up ? RawKeyEvent::kKeyUp : std::uint16_t{0}};
}

/// Each poll is a round trip to the server, so it makes none while the keyboard is quiet.
class RestingPoller final : public Registration {
 public:
  RestingPoller(Keyboard& keyboard, Milliseconds pause, std::function<void()> poll)
      : raw_keys_(keyboard.listen_raw([this](const RawKeyEvent&) { wake_until(soon()); })),
        ticker_(start_ticker(pause, [this, poll = std::move(poll)] {
          if (raw_keys_) rest();
          poll();
          return Tick::again;
        })) {}

  ~RestingPoller() override { wake_until(Instant::max()); }

 private:
  static Instant soon() { return Instant::clock::now() + std::chrono::seconds(1); }

  void wake_until(Instant time) {
    const std::lock_guard lock(mutex_);
    awake_until_ = std::max(awake_until_, time);
    woken_.notify_one();
  }

  void rest() {
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [this] { return Instant::clock::now() < awake_until_; });
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  Instant awake_until_ = soon();
  const Result<RegistrationPtr> raw_keys_;
  const RegistrationPtr ticker_;
};

class XKeyboard final : public Keyboard {
 public:
  KeySet pressed_keys() override {
    KeySet pressed;
    if (!x_) return pressed;
    const std::lock_guard lock(mutex_);
    const auto state = x_->reply(xcb_query_keymap_reply, xcb_query_keymap(x_->get()));
    if (!state) return pressed;
    // Reading the reply has queued every event that came before it.
    while (const XOwned<xcb_generic_event_t> event{xcb_poll_for_queued_event(x_->get())}) {
      if (event_type(*event) == XCB_MAPPING_NOTIFY) map_ = read_key_map(*x_);
    }
    for (std::size_t code = 0; code < map_.size(); ++code) {
      if ((state->keys[code / 8] & (1 << code % 8)) != 0) pressed.set(map_[code]);
    }
    return pressed.reset(0);
  }

  RegistrationPtr poll_keys(Milliseconds pause, std::function<void()> poll) override {
    return std::make_unique<RestingPoller>(*this, pause, std::move(poll));
  }

  /// The server's key state already holds the keys that a screen reader takes.
  Result<RegistrationPtr> hook_keys(std::function<void(VirtualKey, bool)>) override {
    if (!x_) return fail("[key-listener] no global keys: " + x_.error());
    return std::make_unique<Registration>();
  }

  Result<RegistrationPtr> register_speak_hot_key(std::function<void()> on_press) override {
    auto x = connect_for_global_keys();
    if (!x) return fail(x.error());
    const XKeyMap map = read_key_map(*x);
    const auto entry = std::ranges::find(map, 'J');
    if (entry == map.end()) return fail("the keyboard layout has no J");
    const auto code = static_cast<xcb_keycode_t>(entry - map.begin());
    for (const std::uint16_t locks : kLockStates) {
      if (!x->succeeded(xcb_grab_key_checked(x->get(), 0, x->root(), kAltShift | locks, code,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
        return fail("another program holds it");
      }
    }
    return pump_events(
        std::move(*x),
        [code, on_press = std::move(on_press)](const XConnection&,
                                               const xcb_generic_event_t& event) {
          if (event_type(event) != XCB_KEY_PRESS) return;
          if (reinterpret_cast<const xcb_key_press_event_t&>(event).detail == code) on_press();
        },
        // Disconnecting would release the grab too, but not in time for an immediate restart.
        [code](const XConnection& x) {
          x.succeeded(xcb_ungrab_key_checked(x.get(), code, x.root(), XCB_MOD_MASK_ANY));
        });
  }

  Result<RegistrationPtr> listen_raw(std::function<void(const RawKeyEvent&)> on_key) override {
    auto x = connect_for_global_keys();
    if (!x) return fail("Raw Input disabled: " + x.error());
    if (!select_raw_keys(*x)) return fail("Raw Input disabled: the X server has no XInput 2");
    auto on_event = [map = read_key_map(*x), on_key = std::move(on_key)](
                        const XConnection& x, const xcb_generic_event_t& event) mutable {
      if (event_type(event) == XCB_MAPPING_NOTIFY) map = read_key_map(x);
      if (event_type(event) != XCB_GE_GENERIC) return;
      on_key(
          to_raw_key_event(reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event), map));
    };
    return pump_events(std::move(*x), std::move(on_event));
  }

 private:
  const Result<XConnection> x_ = connect_for_global_keys();
  std::mutex mutex_;
  XKeyMap map_ = x_ ? read_key_map(*x_) : XKeyMap{};
};

}  // namespace

std::unique_ptr<Keyboard> open_keyboard() { return std::make_unique<XKeyboard>(); }

}  // namespace tovali::platform
