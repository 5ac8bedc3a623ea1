/*
 * Carries the application from set-up to exit on one event loop. start() has to succeed before
 * run() is of use. Events for the pages and the closing steps are posted as tasks, so they run one
 * after another on the loop. A close request goes through the window-event handler to
 * destroy_window(), and losing the last window leads to request_exit(), which quits the loop that
 * run() waits in.
 */
#include "framework/app.h"

#include "framework/bridge/messages.h"
#include "framework/page_window.h"
#include "framework/plugins/core_plugins.h"

namespace tovali {

App::App(Context context, AppPaths paths, std::unique_ptr<platform::WindowSystem> system,
         AppDefinition definition)
    : context_(std::move(context)),
      paths_(std::move(paths)),
      system_(std::move(system)),
      definition_(std::move(definition)) {
  // In front of the application's plug-ins, so these are set up first and also get their on_exit
  // first.
  definition_.plugins.insert(definition_.plugins.begin(),
                             {init_event_plugin(), init_window_plugin(), init_path_plugin()});
}

App::~App() = default;

Result<> App::start() {
  // Plug-ins come before windows because manage() fills the state map without a lock, and an open
  // page could already have commands running on workers.
  for (const auto& plugin : definition_.plugins) {
    if (plugin.setup) plugin.setup(*this);
  }
  for (const auto& config : context_.windows) {
    auto page_window = std::make_unique<PageWindow>(*this, config.label);
    if (const auto opened = page_window->open(config); !opened) {
      return fail("window {}: {}", config.label, opened.error());
    }
    // Entered only once it has opened; on failure the page window is dropped and start() ends
    // there.
    windows_[config.label] = std::move(page_window);
  }
  if (definition_.setup) definition_.setup(*this);
  return {};
}

Ending App::run() {
  system_->run();
  cleanup_before_exit();
  windows_.clear();
  return ending_;
}

void App::emit(std::string event, Json payload) {
  post([this, event = std::move(event), payload = std::move(payload)] {
    for (const auto& [subscribed, channel] : subscriptions_) {
      // Looked up at delivery, not when emit() is called, so a subscription whose window has gone
      // by then is skipped.
      auto* target = subscribed == event ? window(channel.window_label) : nullptr;
      if (target) target->send_to_page(callback_message(channel.callback, payload));
    }
  });
}

void App::send(Channel channel, Json payload) {
  post([this, channel = std::move(channel), payload = std::move(payload)] {
    auto* target = window(channel.window_label);
    if (target) target->send_to_page(callback_message(channel.callback, payload));
  });
}

void App::post(std::function<void()> task) { system_->post(std::move(task)); }

void App::start_worker(std::function<void()> task) { workers_.start(std::move(task)); }

platform::Window* App::window(const std::string& label) {
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : &found->second->window();
}

std::vector<std::string> App::window_labels() const {
  std::vector<std::string> labels;
  for (const auto& [label, page_window] : windows_) labels.push_back(label);
  return labels;
}

bool App::has_window(const std::string& label) {
  return on_main_thread([&] { return windows_.contains(label); });
}

void App::handle_window_event(WindowEvent event) {
  if (!windows_.contains(event.window_label)) return;
  if (definition_.window_event_handler) definition_.window_event_handler(*this, event);
  // The handler has had its chance to set prevent_close. destroy_window() only posts, so the
  // window outlives the event that it is reporting.
  if (event.kind == WindowEvent::Kind::close_requested && !event.prevent_close) {
    destroy_window(event.window_label);
  }
}

void App::request_close(std::string label) {
  post([this, label = std::move(label)] {
    handle_window_event({label, WindowEvent::Kind::close_requested});
  });
}

void App::destroy_window(std::string label) {
  post([this, label = std::move(label)] {
    // Extracting an unknown label gives an empty node, so destroying a window twice does not ask
    // for the exit twice. The extracted window is gone before request_exit() is called.
    if (windows_.extract(label) && windows_.empty()) request_exit(Ending::exit);
  });
}

void App::request_exit(Ending ending) {
  post([this, ending] {
    ExitRequest request;
    if (definition_.run_event_handler) definition_.run_event_handler(*this, request);
    if (request.prevent_exit) return;
    // Only a restart is recorded, so a plain exit that follows in the queue cannot turn it back.
    if (ending == Ending::restart) ending_ = ending;
    system_->quit();
  });
}

void App::cleanup_before_exit() {
  on_main_thread([this] {
    // The flag is set before the plug-ins run, so an on_exit that calls this again returns at
    // once.
    if (std::exchange(cleaned_up_, true)) return;
    for (const auto& plugin : definition_.plugins) {
      if (plugin.on_exit) plugin.on_exit(*this);
    }
  });
}

}  // namespace tovali
