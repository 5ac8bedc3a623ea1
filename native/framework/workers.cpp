#include "framework/workers.h"

namespace tovali {

void Workers::start(std::function<void()> task) {
  const std::scoped_lock lock(mutex_);
  tasks_.remove_if([](const std::future<void>& earlier) {
    return earlier.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  tasks_.push_back(std::async(std::launch::async, std::move(task)));
}

}  // namespace tovali
