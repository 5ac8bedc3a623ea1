#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/clock.h"

namespace tovali::platform {
namespace {

class Ticker final : public Registration {
 public:
  Ticker(Milliseconds pause, std::function<Tick()> step)
      : thread_([this, pause, step = std::move(step)] {
          while (step() == Tick::again && wait(pause)) {
          }
        }) {}

  ~Ticker() override {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    wake_.notify_one();
  }

 private:
  bool wait(Milliseconds pause) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, pause, [this] { return stopped_; });
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  std::jthread thread_;
};

}  // namespace

RegistrationPtr start_ticker(Milliseconds pause, std::function<Tick()> step) {
  return std::make_unique<Ticker>(pause, std::move(step));
}

}  // namespace tovali::platform
