#pragma once

#include "foundation/result.h"
#include "framework/app.h"
#include "platform/clock.h"

namespace tovali {

/// Downloads and verifies the update, shuts the application down and hands over to the installer,
/// which ends the process. So it returns only a failure. For a worker thread.
Result<> perform_update_install(App& app, platform::Clock& clock);

}  // namespace tovali
