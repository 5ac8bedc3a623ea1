#include "plugins/key_listener/shortcut_watch.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "foundation/console.h"
#include "plugins/key_listener/chord_poller.h"
#include "plugins/key_listener/key_names.h"

namespace tovali::key_listener {

void ShortcutWatch::set_patterns(const std::vector<std::string>& patterns) {
  std::set<std::string> normalized;
  for (const std::string& pattern : patterns) normalized.insert(normalize_pattern(pattern));

  const auto names_insert = [](const std::string& pattern) {
    return pattern.find("insert") != std::string::npos;
  };
  if (std::ranges::any_of(normalized, names_insert)) {
    log_line("[key-listener][os-watch] Insert chord watch — Raw Input sink active");
  }
  if (!patterns.empty()) {
    log_line("[key-listener][os-watch] watching {} pattern(s): {}", patterns.size(), patterns);
  }

  const std::lock_guard lock(mutex_);
  normalized_patterns_ = std::move(normalized);
}

bool ShortcutWatch::has_patterns() const {
  const std::lock_guard lock(mutex_);
  return !normalized_patterns_.empty();
}

void ShortcutWatch::set_polling(bool polling) {
  if (!polling) {
    ticker_.reset();
  } else if (!ticker_) {
    // A key that is still held has been reported by the listener or the page already.
    was_down_ = devices_.keyboard.pressed_keys();
    ticker_ = devices_.keyboard.poll_keys(kPollPause, [this] { poll(); });
  }
}

void ShortcutWatch::offer(const std::string& chord) { emit_if_watched(chord, chord_limit_); }

void ShortcutWatch::poll() {
  const platform::KeySet down = devices_.keyboard.pressed_keys();
  const platform::KeySet before = std::exchange(was_down_, down);
  if (down == before) return;
  const platform::KeySet pressed = down & ~before;
  const Modifiers held = held_modifiers(down, false);

  // The release counts wherever it happens, or the latch would stay shut.
  const bool self_in_front = devices_.foreground.is_self();
  if (down[vk::kInsert] != before[vk::kInsert] && (self_in_front || before[vk::kInsert])) {
    latch_.set_held(down[vk::kInsert], devices_.clock.now());
  }
  if (self_in_front && held.meta && !held_modifiers(before, false).meta) {
    emit_if_watched("Meta", meta_limit_);
  }
  const bool tab_reported = self_in_front && scan_keys(down, pressed);
  // Alt+Tab takes the foreground away before it can be sampled, so it counts in any program.
  if (held.alt && pressed[vk::kTab] && !tab_reported) emit_if_watched("Alt+Tab", alt_tab_limit_);
}

bool ShortcutWatch::scan_keys(const platform::KeySet& down, const platform::KeySet& pressed) {
  bool tab_reported = false;
  for (std::size_t key = 0; key < pressed.size(); ++key) {
    const auto name = os_watch_key_name(static_cast<VirtualKey>(key));
    if (!pressed[key] || name.empty()) continue;
    Modifiers held = held_modifiers(down, latch_.active(devices_.clock.now()));
    if (key == vk::kInsert) held.insert = false;
    const bool reported = emit_if_watched(chord_string(held, name), chord_limit_);
    if (key == vk::kTab) tab_reported = reported;
  }
  return tab_reported;
}

bool ShortcutWatch::emit_if_watched(const std::string& chord, RateLimit& limit) {
  {
    const std::lock_guard lock(mutex_);
    if (!normalized_patterns_.contains(normalize_pattern(chord))) return false;
    if (!limit.admits(devices_.clock.now())) return false;
  }
  log_line("[key-listener][os-watch] emit: {}", chord);
  emit_(chord);
  return true;
}

}  // namespace tovali::key_listener
