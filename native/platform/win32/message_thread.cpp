#include "platform/win32/message_thread.h"

#include <future>
#include <thread>

namespace tovali::platform {
namespace {

class MessageThread final : public Registration {
 public:
  explicit MessageThread(MessageThreadSteps steps)
      : steps_(std::move(steps)), thread_([this] { run(); }) {}

  ~MessageThread() override {
    if (thread_id_ != 0) PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
  }

  Result<> wait_for_set_up() { return outcome_.get(); }

 private:
  void run() {
    MSG message;
    // This gives the thread its message queue, so that an early WM_QUIT is not lost.
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    const Result<> set_up = steps_.set_up();
    if (set_up) thread_id_ = GetCurrentThreadId();
    promised_outcome_.set_value(set_up);
    if (!set_up) return;

    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (steps_.on_message) steps_.on_message(message);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    steps_.tear_down();
  }

  MessageThreadSteps steps_;
  DWORD thread_id_ = 0;
  std::promise<Result<>> promised_outcome_;
  std::future<Result<>> outcome_ = promised_outcome_.get_future();
  std::jthread thread_;
};

}  // namespace

Result<RegistrationPtr> start_message_thread(MessageThreadSteps steps) {
  auto thread = std::make_unique<MessageThread>(std::move(steps));
  if (const auto set_up = thread->wait_for_set_up(); !set_up) return fail(set_up.error());
  return thread;
}

}  // namespace tovali::platform
