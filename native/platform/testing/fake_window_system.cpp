#include "platform/testing/fake_window_system.h"

namespace tovali::platform {
namespace {

using namespace std::chrono_literals;

class FakeWindow : public Window {
 public:
  FakeWindow(FakeWindowState& state, std::uint64_t handle) : state_(state), handle_(handle) {}
  ~FakeWindow() override { state_.listener = nullptr; }

  Result<std::uint64_t> native_handle() const override { return handle_; }
  bool is_visible() const override { return state_.config.visible; }
  std::optional<Monitor> monitor() const override { return Monitor{0, 0, 2560, 1440, 2}; }
  void show() override { state_.config.visible = true; }
  void hide() override { state_.config.visible = false; }
  void unminimize() override {}
  void set_always_on_top(bool on_top) override { state_.config.always_on_top = on_top; }
  void set_resizable(bool resizable) override { state_.config.resizable = resizable; }
  void set_position(int x, int y) override { state_.position = {x, y}; }
  void set_title(const std::string& title) override { state_.config.title = title; }
  void send_to_page(const std::string& message) override { state_.sent_to_page.push_back(message); }
  Result<> watch_accelerator_keys(std::function<void(const AcceleratorKey&)> watcher) override {
    state_.key_watcher = std::move(watcher);
    return {};
  }

 private:
  FakeWindowState& state_;
  std::uint64_t handle_;
};

}  // namespace

Result<std::unique_ptr<Window>> FakeWindowSystem::create_window(const WindowConfig& config,
                                                                const StartPage&,
                                                                WindowListener& listener) {
  auto& state = windows[config.label] = {.config = config, .listener = &listener};
  return std::make_unique<FakeWindow>(state, windows.size());
}

Result<> FakeWindowSystem::register_shortcut(Shortcut shortcut, std::function<void()> on_pressed) {
  for (const auto& [taken, handler] : shortcuts) {
    if (taken == shortcut) return fail("already taken");
  }
  shortcuts.emplace_back(shortcut, std::move(on_pressed));
  return {};
}

void FakeWindowSystem::press(Shortcut shortcut) {
  for (const auto& [registered, on_pressed] : shortcuts) {
    if (registered == shortcut) on_pressed();
  }
  run_pending();
}

void FakeWindowSystem::post(std::function<void()> task) {
  const std::scoped_lock lock(mutex_);
  tasks_.push_back(std::move(task));
  posted_.notify_one();
}

void FakeWindowSystem::run() {
  run_until([this] { return has_quit; });
}

bool FakeWindowSystem::run_until(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    run_one(5ms);
  }
  return true;
}

void FakeWindowSystem::run_pending() {
  while (run_one(0ms)) {
  }
}

bool FakeWindowSystem::run_one(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  if (!posted_.wait_for(lock, patience, [this] { return !tasks_.empty(); })) return false;
  const auto task = std::move(tasks_.front());
  tasks_.pop_front();
  lock.unlock();
  task();
  return true;
}

}  // namespace tovali::platform
