#include "framework/app.h"
#include "framework/foreground_flag.h"
#include "framework/open_address.h"
#include "framework/plugins/standard_plugins.h"
#include "platform/files.h"
#include "platform/opener.h"

namespace tovali {
namespace {

Result<> open_url(const Call& call, const std::string& url) {
  return open_address(call.app.context().access, url);
}

Result<> open_path(const Call& call, const std::string& text) {
  const auto path = call.app.context().access.open_path_scope.admit(platform::path_from_utf8(text),
                                                                    call.app.paths());
  if (!path) return fail("Not allowed to open path {}", text);
  // The program that would notice a missing file starts only after this command has answered.
  std::error_code ignored;
  if (!std::filesystem::exists(*path, ignored)) return fail("No such file: {}", text);
  foreground_handed_over_flag = true;
  return platform::open_in_default_program(platform::path_to_utf8(*path));
}

}  // namespace

Plugin init_opener_plugin() {
  Plugin plugin{.name = "opener"};
  plugin.commands.add_async("open_url", {"url"}, open_url);
  plugin.commands.add_async("open_path", {"path"}, open_path);
  return plugin;
}

}  // namespace tovali
