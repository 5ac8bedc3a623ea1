#pragma once

#include "foundation/result.h"
#include "framework/app.h"
#include "platform/clock.h"

namespace tovali {

/// Lets go of everything that an installer replaces, while the process stays alive: the key
/// listener, speech, the panel, the main window and the web view. A failure undoes nothing.
Result<> shut_down_for_update(App& app, platform::Clock& clock);

}  // namespace tovali
