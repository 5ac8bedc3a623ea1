/*
 * Gives the page two asynchronous commands, one that looks for an update and one that installs it.
 * They share no state: each builds its own Updater, and the installing command fetches the feed
 * again instead of taking the page's earlier result.
 */
#include "update/updater/updater_plugin.h"

#include "framework/app.h"
#include "update/updater/updater.h"

namespace tovali {
namespace {

Result<Json> check(const Call& call) {
  const auto update = Updater::build(call.app.context()).and_then(&Updater::check);
  if (!update) return fail(update.error());
  // A null value tells the page that there is no newer version.
  if (!*update) return Json();
  return Json{{"version", (*update)->version},
              {"body", (*update)->notes},
              {"rawJson", (*update)->manifest}};
}

/// Where the package is the program itself, the page restarts the application afterwards.
Result<> download_and_install(const Call& call) {
  const auto updater = Updater::build(call.app.context());
  const auto update = updater.and_then(&Updater::check);
  if (!update) return fail(update.error());
  if (!*update) return fail("No update available");
  // A value in update implies one in updater.
  const auto package = updater->download(**update);
  if (!package) return fail(package.error());
  // and_then keeps a package that fails verification from being staged.
  const auto staged = updater->verify(**update, *package).and_then([&] {
    return platform::stage_update(*package);
  });
  if (!staged) return fail(staged.error());
  if (staged->replaced_program) return {};
  return hand_over(*staged, [&] { call.app.cleanup_before_exit(); });
}

}  // namespace

Plugin init_updater_plugin() {
  Plugin plugin{.name = "updater"};
  plugin.commands.add_async("check", {}, check);
  plugin.commands.add_async("download_and_install", {}, download_and_install);
  return plugin;
}

}  // namespace tovali
