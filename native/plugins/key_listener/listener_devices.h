#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/other_windows.h"

namespace tovali::key_listener {

/// All that the listener knows of the outside world.
struct Devices {
  platform::Keyboard& keyboard;
  platform::Foreground& foreground;
  platform::Clock& clock;
};

/// Called from the listener's threads, which a stop waits for: it must not block.
using ChordSink = std::function<void(const std::string& chord)>;

}  // namespace tovali::key_listener
