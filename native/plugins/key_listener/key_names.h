#pragma once

#include <string_view>

#include "platform/virtual_keys.h"

namespace tovali::key_listener {

/// The name of the physical key in a chord. Empty for modifiers and for keys that give no chord.
std::string_view poller_key_name(VirtualKey key);

/// The smaller set of keys that the shortcut watch and the Insert latch know. Empty for the rest.
std::string_view os_watch_key_name(VirtualKey key);

bool is_navigation_key_name(std::string_view name);

}  // namespace tovali::key_listener
