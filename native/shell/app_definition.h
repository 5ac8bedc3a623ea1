#pragma once

#include "framework/app_definition.h"
#include "shell/foreground/foreground_keeper.h"

namespace tovali {

/// Tovali's plug-ins and handlers. The keeper must outlive the application.
AppDefinition define_app(ForegroundKeeper& foreground);

}  // namespace tovali
