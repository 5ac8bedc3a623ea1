#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "plugins/key_listener/chord.h"
#include "plugins/key_listener/insert_latch.h"
#include "plugins/key_listener/listener_devices.h"
#include "plugins/key_listener/rate_limit.h"

namespace tovali::key_listener {

/// Reports the chords of the current step while the listener is not running. It is there for
/// shortcuts that the system takes before our page can see them. Nothing is recorded.
class ShortcutWatch {
 public:
  ShortcutWatch(Devices devices, InsertLatch& latch, ChordSink emit)
      : devices_(devices), latch_(latch), emit_(std::move(emit)) {}

  void set_patterns(const std::vector<std::string>& patterns);
  bool has_patterns() const;
  /// To be called by one thread at a time.
  void set_polling(bool polling);
  /// Takes an Insert chord made from raw input.
  void offer(const std::string& chord);

 private:
  void poll();
  /// Returns whether a press of Tab was reported.
  bool scan_keys(const platform::KeySet& down, const platform::KeySet& pressed);
  bool emit_if_watched(const std::string& chord, RateLimit& limit);

  Devices devices_;
  InsertLatch& latch_;
  ChordSink emit_;

  mutable std::mutex mutex_;
  std::set<std::string> normalized_patterns_;
  RateLimit meta_limit_{platform::Milliseconds{120}};
  RateLimit alt_tab_limit_{platform::Milliseconds{180}};
  /// Shared by raw input and the key scan, which both see an Insert chord.
  RateLimit chord_limit_{platform::Milliseconds{80}};

  platform::KeySet was_down_;
  platform::RegistrationPtr ticker_;
};

}  // namespace tovali::key_listener
