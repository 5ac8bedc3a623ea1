#include <mutex>
#include <utility>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/top_level_window.h"
#include "platform/win32/webview2/environment.h"
#include "platform/win32/webview2/web_view.h"
#include "platform/win32/window_class.h"

namespace tovali::platform {
namespace {

using Task = std::function<void()>;

constexpr UINT kRunTasksMessage = WM_APP;

void explain_missing_web_view(const std::string& product, const std::string& reason) {
  const auto text = fmt::format(
      "{0} needs the Microsoft Edge WebView2 Runtime. Install it from "
      "https://developer.microsoft.com/microsoft-edge/webview2 and start {0} again. If it is "
      "installed already, install {0} again.\n\nDetails: {1}",
      product, reason);
  MessageBoxW(nullptr, to_wide(text).c_str(), to_wide(product).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

class Win32WindowSystem final : public WindowSystem {
 public:
  Result<> open(const WindowSystemSettings& settings) {
    if (auto joined = check(apartment_.result()); !joined) return joined;

    // Messages to a window, unlike those to a thread, also arrive inside the system's own loops,
    // such as the one that runs while a window is dragged.
    const WNDCLASSW window_class{.lpfnWndProc = forward_to_owner<Win32WindowSystem>,
                                 .hInstance = GetModuleHandleW(nullptr),
                                 .lpszClassName = L"Tovali Tasks"};
    RegisterClassW(&window_class);
    inbox_.reset(CreateWindowExW(0, window_class.lpszClassName, nullptr, 0, 0, 0, 0, 0,
                                 HWND_MESSAGE, nullptr, window_class.hInstance, this));
    if (!inbox_) return last_error();

    auto environment = create_webview2_environment(settings.data_folder);
    if (!environment) explain_missing_web_view(settings.product_name, environment.error());
    return environment.map([this](auto& created) { environment_ = created; });
  }

  std::optional<LRESULT> handle_message(UINT message, WPARAM id, LPARAM) {
    if (message == kRunTasksMessage) run_tasks();
    if (message == WM_HOTKEY && id < shortcut_handlers_.size()) shortcut_handlers_[id]();
    return std::nullopt;
  }

  std::string_view origin() const override { return kWebView2Origin; }
  std::string_view page_connector() const override { return kWebView2Connector; }

  Result<std::unique_ptr<Window>> create_window(const WindowConfig& config, const StartPage& page,
                                                WindowListener& listener) override {
    return create_top_level_window(environment_.Get(), config, page, listener);
  }

  Result<> register_shortcut(Shortcut shortcut, Task on_pressed) override {
    const UINT modifiers = MOD_NOREPEAT | (shortcut.control ? MOD_CONTROL : 0) |
                           (shortcut.alt ? MOD_ALT : 0) | (shortcut.shift ? MOD_SHIFT : 0);
    if (!RegisterHotKey(inbox_.get(), shortcut_handlers_.size(), modifiers, shortcut.key)) {
      return last_error();
    }
    shortcut_handlers_.push_back(std::move(on_pressed));
    return {};
  }

  void post(Task task) override {
    const std::scoped_lock lock(mutex_);
    if (tasks_.empty()) PostMessageW(inbox_.get(), kRunTasksMessage, 0, 0);
    tasks_.push_back(std::move(task));
  }

  void run() override {
    switches_.reset();
    may_run_tasks_ = true;
    run_tasks();
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    may_run_tasks_ = false;
    // A restarted program asks for the shortcuts before this process has ended.
    for (std::size_t id = 0; id < shortcut_handlers_.size(); ++id) {
      UnregisterHotKey(inbox_.get(), id);
    }
  }

  void quit() override { PostQuitMessage(0); }

 private:
  /// COM turns the message loop inside its calls, which must not start a task within a task.
  void run_tasks() {
    if (!std::exchange(may_run_tasks_, false)) return;
    std::unique_lock lock(mutex_);
    const auto batch = std::exchange(tasks_, {});
    lock.unlock();
    for (const auto& task : batch) task();
    may_run_tasks_ = true;

    lock.lock();
    if (!tasks_.empty()) PostMessageW(inbox_.get(), kRunTasksMessage, 0, 0);
  }

  ComApartment apartment_;
  UniqueWindow inbox_;
  /// Kept until the windows exist.
  std::optional<BrowserSwitches> switches_{std::in_place};
  ComPtr<ICoreWebView2Environment> environment_;
  std::vector<Task> shortcut_handlers_;
  bool may_run_tasks_ = false;
  std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace

Result<std::unique_ptr<WindowSystem>> open_window_system(const WindowSystemSettings& settings) {
  auto system = std::make_unique<Win32WindowSystem>();
  if (const auto opened = system->open(settings); !opened) return fail(opened.error());
  return system;
}

}  // namespace tovali::platform
