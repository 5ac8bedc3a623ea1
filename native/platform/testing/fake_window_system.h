#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/window_system.h"

namespace tovali::platform {

/// What a test can see of a window. It outlives the window itself.
struct FakeWindowState {
  WindowConfig config;
  /// Null once the window has been destroyed.
  WindowListener* listener = nullptr;
  std::pair<int, int> position;
  std::vector<std::string> sent_to_page;
  std::function<void(const AcceleratorKey&)> key_watcher;
};

/// Windows that exist only in memory, and a loop that the test turns by hand.
class FakeWindowSystem : public WindowSystem {
 public:
  std::string_view origin() const override { return "http://tovali.localhost"; }
  std::string_view page_connector() const override { return "null"; }
  Result<std::unique_ptr<Window>> create_window(const WindowConfig& config, const StartPage& page,
                                                WindowListener& listener) override;
  Result<> register_shortcut(Shortcut shortcut, std::function<void()> on_pressed) override;
  void post(std::function<void()> task) override;
  void run() override;
  void quit() override { has_quit = true; }

  /// Runs tasks, waiting for other threads to post more, until the condition holds. False when it
  /// has not come true within half a minute.
  bool run_until(const std::function<bool()>& condition);
  /// Runs tasks until none is left.
  void run_pending();
  void press(Shortcut shortcut);

  std::map<std::string, FakeWindowState> windows;
  std::vector<std::pair<Shortcut, std::function<void()>>> shortcuts;
  bool has_quit = false;

 private:
  bool run_one(std::chrono::milliseconds patience);

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace tovali::platform
