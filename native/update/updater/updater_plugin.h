/*
 * Makes the plugin through which the page checks for and installs updates.
 */
#pragma once

#include "framework/plugin.h"

namespace tovali {

Plugin init_updater_plugin();

}  // namespace tovali
