#pragma once

#include <list>

#include "platform/clock.h"

namespace tovali::platform {

/// Time that passes only when it is told to. Its tickers run on the caller's thread.
class ManualClock : public Clock {
 public:
  Instant now() override { return now_; }
  /// Runs no ticker: whoever sleeps may hold the lock that a step takes.
  void sleep(Milliseconds duration) override { now_ += duration; }
  RegistrationPtr repeat(Milliseconds pause, std::function<Tick()> step) override;

  /// Takes every step that falls due on the way.
  void advance(Milliseconds duration);

 private:
  struct Ticker {
    Milliseconds pause;
    std::function<Tick()> step;
    Instant due;
    std::weak_ptr<void> registration;
  };

  Instant now_;
  std::list<Ticker> tickers_;
};

/// A registration that tells those who watch its token when it has gone.
struct FakeRegistration : Registration {
  std::shared_ptr<void> token = std::make_shared<bool>();
};

}  // namespace tovali::platform
