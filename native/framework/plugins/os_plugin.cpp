#include "framework/plugins/standard_plugins.h"
#include "platform/this_process.h"

namespace tovali {

Plugin init_os_plugin() {
  Plugin plugin{.name = "os"};
  plugin.commands.add("platform", {}, [](const Call&) { return platform::system_name(); });
  return plugin;
}

}  // namespace tovali
