#pragma once

#include <string_view>

#include "framework/diagnostics_log.h"

namespace tovali {

/// One line on standard error and in tovali-update.log, which tells afterwards where an update
/// stopped, even once the process has gone.
void write_update_diag(std::string_view event, const DiagFields& fields = {});

}  // namespace tovali
