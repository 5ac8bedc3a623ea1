#pragma once

#include <functional>
#include <future>
#include <list>
#include <mutex>

namespace tovali {

/// Runs each task on a thread of its own, so that a long download never delays another command.
/// The destructor waits for the tasks that still run.
class Workers {
 public:
  void start(std::function<void()> task);

 private:
  std::mutex mutex_;
  std::list<std::future<void>> tasks_;
};

}  // namespace tovali
