#pragma once

#include <array>

#include "platform/linux/x_connection.h"
#include "platform/virtual_keys.h"

namespace tovali::platform {

/// The virtual key of each X key code under the current layout; 0 where there is none.
using XKeyMap = std::array<VirtualKey, 256>;

XKeyMap read_key_map(const XConnection& x);

}  // namespace tovali::platform
