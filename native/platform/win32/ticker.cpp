#include <array>
#include <thread>

#include "platform/clock.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

/// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION. Without it a pause of 16 ms is rounded up to two ticks
/// of the system clock, 31 ms, and quick key presses are missed.
constexpr DWORD kHighResolution = 2;
constexpr LONGLONG kTimerUnitsPerMs = 10'000;

UniqueHandle create_timer() {
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
  return own_handle(timer != nullptr ? timer : CreateWaitableTimerW(nullptr, FALSE, nullptr));
}

class Ticker final : public Registration {
 public:
  Ticker(Milliseconds pause, std::function<Tick()> step)
      : thread_([this, pause, step = std::move(step)] {
          while (step() == Tick::again && wait(pause)) {
          }
        }) {}

  ~Ticker() override { SetEvent(stopped_.get()); }

 private:
  bool wait(Milliseconds pause) {
    LARGE_INTEGER due;
    due.QuadPart = -pause.count() * kTimerUnitsPerMs;  // Negative means from now.
    SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, FALSE);
    const std::array<HANDLE, 2> handles{stopped_.get(), timer_.get()};
    return WaitForMultipleObjects(handles.size(), handles.data(), FALSE, INFINITE) ==
           WAIT_OBJECT_0 + 1;
  }

  UniqueHandle stopped_ = own_handle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  UniqueHandle timer_ = create_timer();
  std::jthread thread_;
};

}  // namespace

RegistrationPtr start_ticker(Milliseconds pause, std::function<Tick()> step) {
  return std::make_unique<Ticker>(pause, std::move(step));
}

}  // namespace tovali::platform
