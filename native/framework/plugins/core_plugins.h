#pragma once

#include "framework/plugin.h"

/// The plug-ins that every application has.
namespace tovali {

Plugin init_event_plugin();
Plugin init_window_plugin();
Plugin init_path_plugin();

}  // namespace tovali
