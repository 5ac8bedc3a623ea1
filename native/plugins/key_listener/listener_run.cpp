#include "plugins/key_listener/listener_run.h"

#include "foundation/console.h"
#include "plugins/key_listener/key_names.h"
#include "plugins/key_listener/listener_log.h"

namespace tovali::key_listener {

ListenerRun::ListenerRun(Devices devices, const InsertLatch& latch, ChordSink report)
    : devices_(devices),
      latch_(latch),
      report_(std::move(report)),
      poller_(devices.keyboard.pressed_keys()) {
  register_hot_key();
  install_hook();
  ticker_ = devices_.keyboard.poll_keys(kPollPause, [this] { poll(); });
}

ListenerRun::~ListenerRun() {
  ticker_.reset();
  if (!hot_key_) return;
  hot_key_.reset();
  print_line("[key-listener] Unregistered WM_HOTKEY (id={})", platform::kSpeakHotKeyId);
}

void ListenerRun::register_hot_key() {
  auto hot_key = devices_.keyboard.register_speak_hot_key([this] {
    print_line("[key-listener] WM_HOTKEY triggered (id={})", platform::kSpeakHotKeyId);
    report_("Alt+Shift+J");
  });
  if (!hot_key) {
    print_line(
        "[key-listener] RegisterHotKey Alt+Shift+J failed; falling back to WH_KEYBOARD_LL only: {}",
        hot_key.error());
    return;
  }
  hot_key_ = std::move(*hot_key);
  print_line("[key-listener] Registered WM_HOTKEY Alt+Shift+J (id={})", platform::kSpeakHotKeyId);
}

void ListenerRun::install_hook() {
  auto hook = devices_.keyboard.hook_keys([this](VirtualKey key, bool down) {
    if (devices_.foreground.is_self()) return;
    const std::lock_guard lock(hooked_keys_mutex_);
    hooked_keys_[key] = down;
  });
  if (hook) {
    hook_ = std::move(*hook);
  } else {
    log_line("{}", hook.error());
  }
}

platform::KeySet ListenerRun::keys_down(bool self_in_front) {
  const platform::KeySet pressed = devices_.keyboard.pressed_keys();
  const std::lock_guard lock(hooked_keys_mutex_);
  // The hook ignores our own windows, so it misses the release of a key held across the switch.
  if (self_in_front) hooked_keys_.reset();
  return pressed | hooked_keys_;
}

void ListenerRun::poll() {
  const bool self_in_front = devices_.foreground.is_self();
  const platform::KeySet down = keys_down(self_in_front);
  const platform::Instant now = devices_.clock.now();
  for (const std::string& chord : poller_.poll(down, latch_.active(now), now)) {
    report(chord, self_in_front);
  }
}

void ListenerRun::report(const std::string& chord, bool self_in_front) {
  if (hot_key_ && chord == "Shift+Alt+J") return;
  if (!self_in_front || !is_system_action(chord)) {
    report_(chord);
  } else if (const auto key = chord.substr(chord.rfind('+') + 1); is_navigation_key_name(key)) {
    log_chord("[key-listener][fg] suppress poller emit (self_fg nav)", key);
  } else if (key == "Insert") {
    log_chord("[key-listener][fg] suppress frontend emit (self_fg)", chord);
  } else {
    log_chord("[key-listener][fg] suppress poller emit (self_fg)", chord);
  }
}

}  // namespace tovali::key_listener
