#include "update/update_install.h"

#include "update/update_flag.h"
#include "update/update_log.h"
#include "update/update_shutdown.h"
#include "update/updater/updater.h"

namespace tovali {
namespace {

Result<std::string> download_verified_package(const Context& context) {
  const auto updater = Updater::build(context);
  if (!updater) return fail("updater build failed: {}", updater.error());
  const auto update = updater->check();
  if (!update) return fail("update check failed: {}", update.error());
  if (!*update) return fail("No update available");

  write_update_diag("update_download_start", {{"version", (*update)->version}});
  auto package = updater->download(**update);
  if (!package) return fail("update download failed: {}", package.error());
  write_update_diag("update_download_finished");
  const auto verified = updater->verify(**update, *package);
  if (!verified) return fail("update download failed: {}", verified.error());
  return package;
}

void before_exit_hook(App& app) {
  write_update_diag("nsis_launch");
  app.cleanup_before_exit();
  write_update_diag("old_process_exit");
}

Failure shut_down_and_install(App& app, std::string_view package, platform::Clock& clock) {
  if (const auto down = shut_down_for_update(app, clock); !down) return fail(down.error());
  const auto staged = platform::stage_update(package);
  const std::string reason =
      staged ? hand_over(*staged, [&] { before_exit_hook(app); }).value() : staged.error();
  return fail("update install failed: {}", reason);
}

/// Without its main window the process would live on unseen, holding the global shortcuts.
void recover(App& app, const std::string& reason) {
  const bool restart = !app.has_window("main");
  if (restart) write_update_diag("update_failed_restarting", {{"error", reason}});
  // On the main thread, behind the exit request of the last window, which must still be refused.
  app.on_main_thread([&] {
    update_in_progress_flag = false;
    if (restart) app.request_exit(Ending::restart);
  });
}

}  // namespace

Result<> perform_update_install(App& app, platform::Clock& clock) {
  write_update_diag("update_install_start");
  const auto package = download_verified_package(app.context());
  if (!package) return fail(package.error());

  update_in_progress_flag = true;
  Failure failure = shut_down_and_install(app, *package, clock);
  recover(app, failure.value());
  return failure;
}

}  // namespace tovali
