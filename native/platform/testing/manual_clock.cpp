#include "platform/testing/manual_clock.h"

namespace tovali::platform {

RegistrationPtr ManualClock::repeat(Milliseconds pause, std::function<Tick()> step) {
  auto registration = std::make_unique<FakeRegistration>();
  tickers_.push_back({pause, std::move(step), now_, registration->token});
  return registration;
}

void ManualClock::advance(Milliseconds duration) {
  for (const Instant end = now_ + duration; now_ < end; now_ += Milliseconds{1}) {
    tickers_.remove_if([](const Ticker& ticker) { return ticker.registration.expired(); });
    for (Ticker& ticker : tickers_) {
      if (ticker.due > now_ || ticker.registration.expired()) continue;
      ticker.due = now_ + ticker.pause;
      if (ticker.step() == Tick::stop) ticker.registration.reset();
    }
  }
}

}  // namespace tovali::platform
