#pragma once

#include <mutex>

#include "plugins/key_listener/chord_poller.h"
#include "plugins/key_listener/insert_latch.h"
#include "plugins/key_listener/listener_devices.h"

namespace tovali::key_listener {

/// One run of the listener, from construction to destruction, with its own hot key, hook and
/// poller. Once it is destroyed it reports nothing more and holds nothing.
class ListenerRun {
 public:
  ListenerRun(Devices devices, const InsertLatch& latch, ChordSink report);
  ~ListenerRun();

 private:
  void register_hot_key();
  void install_hook();
  platform::KeySet keys_down(bool self_in_front);
  void poll();
  void report(const std::string& chord, bool self_in_front);

  Devices devices_;
  const InsertLatch& latch_;
  ChordSink report_;
  ChordPoller poller_;

  std::mutex hooked_keys_mutex_;
  /// Keys that the hook saw go down in another program; a screen reader may have swallowed them.
  platform::KeySet hooked_keys_;

  platform::RegistrationPtr hot_key_;
  platform::RegistrationPtr hook_;
  platform::RegistrationPtr ticker_;
};

}  // namespace tovali::key_listener
