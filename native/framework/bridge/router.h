#pragma once

#include <string_view>

#include "framework/bridge/command_table.h"

namespace tovali {

/// Takes one message from a page of our own origin through the gate to its command, and sees that
/// it is answered.
void route_page_message(const Call& call, std::string_view message);

}  // namespace tovali
