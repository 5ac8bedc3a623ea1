#include "framework/app.h"
#include "framework/plugins/core_plugins.h"
#include "platform/files.h"

namespace tovali {
namespace {

Result<std::string> resolve_directory(const Call& call, const std::string& name) {
  return parse_base_directory(name)
      .and_then([&](BaseDirectory directory) { return call.app.paths()[directory]; })
      .map(platform::path_to_utf8);
}

// Joined as text, because appending to a path would let a part that starts at the root replace
// everything before it.
std::string join(const Call&, const std::vector<std::string>& parts) {
  std::string joined;
  for (const auto& part : parts) {
    if (!joined.empty() && !part.empty()) joined += '/';
    joined += part;
  }
  return platform::path_to_utf8(platform::normalise_path(platform::path_from_utf8(joined)));
}

}  // namespace

Plugin init_path_plugin() {
  Plugin plugin{.name = "path"};
  plugin.commands.add("resolve_directory", {"directory"}, resolve_directory);
  plugin.commands.add("join", {"paths"}, join);
  return plugin;
}

}  // namespace tovali
