#include "shell/start_up.h"

#include <algorithm>

#include "foundation/console.h"
#include "framework/app.h"
#include "platform/this_process.h"
#include "plugins/key_listener/key_labels.h"
#include "shell/app_definition.h"
#include "shell/environment_file.h"

namespace tovali {
namespace {

constexpr int kStartUpFailure = 101;
constexpr std::size_t kContextStackBytes = 8 << 20;

[[noreturn]] void stop_start_up(std::string message) {
  write_line(stderr, std::move(message));
  platform::exit_process(kStartUpFailure);
}

Context build_context(ContextSource source) {
  std::packaged_task<Context()> task(source);
  const auto ran = platform::run_on_own_thread("generated shell context creation",
                                               kContextStackBytes, std::ref(task));
  if (!ran) stop_start_up("unable to create thread with 8MiB stack: " + ran.error());
  try {
    return task.get_future().get();
  } catch (const std::exception&) {
    stop_start_up("the generated Shell `Context` panicked during creation");
  }
}

void announce_identity(const std::string& identifier) {
  if (const auto set = platform::set_app_user_model_id(identifier)) {
    log_line("[shell] AppUserModelID set to {}", identifier);
  } else {
    log_line("[shell] SetCurrentProcessExplicitAppUserModelID({}) failed: {}", identifier,
             set.error());
  }
}

Result<std::unique_ptr<App>> build_app(Context context, ForegroundKeeper& foreground) {
  auto paths = find_app_paths(context.identifier);
  if (!paths.app_local_data) return fail("no data folder: {}", paths.app_local_data.error());
  auto system = platform::open_window_system({.product_name = context.product_name,
                                              .data_folder = *paths.app_local_data,
                                              .icon_png = context.window_icon_png});
  if (!system) return fail(system.error());

  auto app = std::make_unique<App>(std::move(context), std::move(paths), std::move(*system),
                                   define_app(foreground));
  return app->start().map([&] { return std::move(app); });
}

[[noreturn]] void run_app(ContextSource context_source) {
  const auto control = platform::open_foreground_control();
  ForegroundLog log(*control);
  log.record_process_start();
  ForegroundKeeper foreground(*control, log);

  auto context = build_context(context_source);
  announce_identity(context.identifier);
  const auto app = build_app(std::move(context), foreground);
  if (!app) stop_start_up("error while building shell application: " + app.error());

  // The process ends here, without destructors, because those would wait for running downloads.
  if ((*app)->run() == Ending::restart) platform::restart_process();
  platform::exit_process(EXIT_SUCCESS);
}

}  // namespace

int app_main(ContextSource context_source) {
  const auto session = session_type();
  if (const auto loaded = load_session_environment(session); !loaded) {
    log_line("Warning: Failed to load .env file: {}", loaded.error());
  }

  if (std::ranges::count(platform::process_arguments(), "--gen-key-labels") > 0) {
    print_line("{}", Json(build_key_labels()).dump(2));
    return EXIT_SUCCESS;
  }

  print_line("XDG_SESSION_TYPE = {}", session);
  run_app(context_source);
}

}  // namespace tovali
