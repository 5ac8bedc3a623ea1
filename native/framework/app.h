#pragma once

#include <future>
#include <map>
#include <memory>
#include <thread>
#include <typeindex>

#include "framework/app_definition.h"
#include "framework/bridge/channel.h"
#include "framework/context.h"
#include "framework/workers.h"

namespace tovali {

class PageWindow;

enum class Ending { exit, restart };

/// The running application: its windows, plug-ins and event loop. The thread that creates it is
/// the main thread.
class App {
 public:
  App(Context context, AppPaths paths, std::unique_ptr<platform::WindowSystem> system,
      AppDefinition definition);
  ~App();

  // From any thread.

  const Context& context() const { return context_; }
  const AppPaths& paths() const { return paths_; }

  /// Null when no plug-in manages a state of this type.
  template <typename State>
  State* state() const {
    const auto found = states_.find(typeid(State));
    return found == states_.end() ? nullptr : static_cast<State*>(found->second.get());
  }

  /// Tells every listener in every window. Never blocks; events arrive in order.
  void emit(std::string event, Json payload = nullptr);
  void send(Channel channel, Json payload);

  void post(std::function<void()> task);
  void start_worker(std::function<void()> task);

  /// Waits for the task's result. Never call it from a thread that the main thread waits for.
  template <typename Task>
  auto on_main_thread(Task task) {
    if (std::this_thread::get_id() == main_thread_) return task();
    const auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
    auto result = packaged->get_future();
    post([packaged] { (*packaged)(); });
    return result.get();
  }

  bool has_window(const std::string& label);
  /// As if the user had asked: the window-event handler may refuse. Happens later.
  void request_close(std::string label);
  /// Without asking anyone. Happens later.
  void destroy_window(std::string label);
  /// Ends the event loop unless the run-event handler refuses.
  void request_exit(Ending ending);
  /// Lets the plug-ins stop what would outlive the process. Only the first call does anything.
  void cleanup_before_exit();

  // On the main thread only.

  /// For a plug-in's set-up, while no other thread can be reading.
  template <typename State>
  void manage(std::shared_ptr<State> state) {
    states_[typeid(State)] = std::move(state);
  }

  /// Sets the plug-ins up, creates the windows and runs the application's set-up step.
  Result<> start();
  /// Returns when the process should end, with the windows gone and the clean-up done.
  Ending run();

  platform::WindowSystem& window_system() { return *system_; }
  /// Null when there is no such window. Valid until the current task returns.
  platform::Window* window(const std::string& label);
  std::vector<std::string> window_labels() const;
  std::vector<Subscription>& subscriptions() { return subscriptions_; }
  const AppDefinition& definition() const { return definition_; }

  void handle_window_event(WindowEvent event);

 private:
  const std::thread::id main_thread_ = std::this_thread::get_id();
  const Context context_;
  const AppPaths paths_;
  // Members go in reverse order: workers and plug-in states may post until they have stopped.
  std::unique_ptr<platform::WindowSystem> system_;
  std::map<std::string, std::unique_ptr<PageWindow>> windows_;
  std::vector<Subscription> subscriptions_;
  AppDefinition definition_;
  std::map<std::type_index, std::shared_ptr<void>> states_;
  Ending ending_ = Ending::exit;
  bool cleaned_up_ = false;
  Workers workers_;
};

}  // namespace tovali
