#include "framework/app.h"
#include "framework/plugins/standard_plugins.h"

namespace tovali {

Plugin init_process_plugin() {
  Plugin plugin{.name = "process"};
  plugin.commands.add("restart", {},
                      [](const Call& call) { call.app.request_exit(Ending::restart); });
  return plugin;
}

}  // namespace tovali
