#pragma once

#include "framework/bridge/command_table.h"

namespace tovali {

/// The application's own commands, which both windows call by their bare names.
const CommandTable& app_commands();

/// False, leaving the invocation unanswered, when the name is not one of them.
bool handle_app_command(Invocation invocation);

}  // namespace tovali
