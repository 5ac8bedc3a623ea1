/*
 * Connects a window's page to the application and decides by origin what the page may do.
 * Messages, resources, navigation and the microphone are granted to URLs of our own origin, while
 * links elsewhere go to the user's default program. Page messages and window events are posted to
 * the application rather than handled inside the system's call, and opening a link runs on a
 * worker.
 */
#include "framework/page_window.h"

#include "foundation/console.h"
#include "framework/bridge/router.h"
#include "framework/open_address.h"
#include "platform/files.h"
#include "platform/this_process.h"

namespace tovali {

// A const at namespace scope is local to its file unless declared extern; the text is defined
// elsewhere.
extern const std::string_view kHostScript;

Result<> PageWindow::open(const platform::WindowConfig& config) {
  auto& system = app_.window_system();
  const Json settings = {{"origin", system.origin()},
                         {"windowLabel", label_},
                         {"platform", platform::system_name()},
                         {"serverAddress", app_.context().server_address}};
  // The host script becomes the body of a function called at once with the settings and the
  // connector, which keeps its declarations local. The extra script follows outside that function.
  const platform::StartPage page{
      .url = fmt::format("{}/{}", system.origin(), config.url),
      .script = fmt::format("((settings, connect) => {{\n{}}})({}, {});\n{}", kHostScript,
                            to_json_text(settings), system.page_connector(),
                            app_.context().extra_page_script),
  };
  // window_ stays null until this succeeds, so window() must not be used before then.
  return system.create_window(config, page, *this).map([this](auto&& window) {
    window_ = std::move(window);
  });
}

void PageWindow::on_resized() { post_event({label_, WindowEvent::Kind::resized}); }

void PageWindow::on_focus_changed(bool focused) {
  post_event({label_, WindowEvent::Kind::focused, focused});
  app_.emit("window-focus-changed", {{"label", label_}, {"focused", focused}});
}

void PageWindow::on_close_requested() { app_.request_close(label_); }

void PageWindow::on_page_message(std::string_view page_url, std::string message) {
  if (!is_own_url(page_url)) return;
  // The origin is checked before posting, because route_page_message is not given the URL.
  app_.post([call = Call{app_, label_}, message = std::move(message)] {
    route_page_message(call, message);
  });
}

std::optional<platform::Resource> PageWindow::on_resource_requested(std::string_view url) {
  if (!is_own_url(url)) return std::nullopt;
  // The check above guarantees the prefix. After it "/a.html?x#y" is served as "/a.html".
  url.remove_prefix(app_.window_system().origin().size());
  return app_.context().assets.serve(url.substr(0, url.find_first_of("?#")));
}

// A window that left our page could not even be closed, since only the page can allow that.
bool PageWindow::on_navigation_requested(std::string_view url) {
  if (is_own_url(url)) return true;
  on_new_window_requested(url);
  return false;
}

void PageWindow::on_new_window_requested(std::string_view url) {
  if (is_own_url(url)) return;
  // open_address may block, so it runs on a worker. The URL is copied because the view need not
  // outlive this call, while the access rules are borrowed from the application's context.
  app_.start_worker([&access = app_.context().access, url = std::string(url)] {
    const auto opened = open_address(access, url);
    if (!opened) log_line("[opener] could not open a link: {}", opened.error());
  });
}

bool PageWindow::may_use_microphone(std::string_view page_url) { return is_own_url(page_url); }

std::optional<std::filesystem::path> PageWindow::download_destination(std::string_view name) {
  const auto& folder = app_.paths().download;
  if (!folder) return std::nullopt;
  // Keeps just the last component, so "../a.txt" becomes "a.txt"; a name ending in a slash leaves
  // nothing and becomes "download".
  auto file = platform::path_from_utf8(name).filename();
  if (file.empty() || file == "." || file == "..") file = "download";

  platform::create_folder(*folder, true);
  std::error_code ignored;
  auto destination = *folder / file;
  // If "a.txt" is taken, "a (1).txt" is tried, then "a (2).txt". Each turn starts again from the
  // stem, and an error from exists counts as free, which ends the loop.
  for (int copy = 1; std::filesystem::exists(destination, ignored); ++copy) {
    destination = *folder / file.stem();
    destination += fmt::format(" ({})", copy);
    destination += file.extension();
  }
  return destination;
}

bool PageWindow::is_own_url(std::string_view url) const {
  const auto origin = app_.window_system().origin();
  // The origin must be the whole URL or be followed by a slash; otherwise a longer host name, a
  // port or an @ could follow it.
  return url.starts_with(origin) && (url.size() == origin.size() || url[origin.size()] == '/');
}

// The system reports some events from inside our own calls, so handlers get them afterwards.
void PageWindow::post_event(WindowEvent event) {
  // Captures the application instead of this, since the PageWindow may be gone when the task runs.
  app_.post([&app = app_, event = std::move(event)] { app.handle_window_event(event); });
}

}  // namespace tovali
