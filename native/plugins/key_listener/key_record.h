#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace tovali::key_listener {

/// The newest entries that nobody has taken yet. Shared between threads.
template <typename Entry>
class KeyRecord {
 public:
  static constexpr std::size_t kCapacity = 2000;

  void append(Entry entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
    if (entries_.size() > kCapacity) entries_.pop_front();
  }

  std::deque<Entry> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(entries_, {});
  }

  void clear() { take(); }

 private:
  std::mutex mutex_;
  std::deque<Entry> entries_;
};

}  // namespace tovali::key_listener
