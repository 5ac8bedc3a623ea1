#pragma once

#include "framework/plugin.h"

/// The plug-ins that the framework offers and an application registers as it needs them.
namespace tovali {

Plugin init_os_plugin();
Plugin init_fs_plugin();
Plugin init_opener_plugin();
Plugin init_process_plugin();
Plugin init_store_plugin();

}  // namespace tovali
