#include <pthread.h>

#include "platform/this_process.h"

namespace tovali::platform {

// std::thread cannot choose its stack size; MinGW has POSIX threads too.
Result<> run_on_own_thread(const std::string& name, std::size_t stack_bytes,
                           std::function<void()> work) {
  std::function<void()> named_work = [&] {
    constexpr std::size_t kLongestThreadName = 15;
    pthread_setname_np(pthread_self(), name.substr(0, kLongestThreadName).c_str());
    work();
  };
  const auto entry = [](void* function) -> void* {
    (*static_cast<std::function<void()>*>(function))();
    return nullptr;
  };

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_t thread{};
  int error = pthread_attr_setstacksize(&attributes, stack_bytes);
  if (error == 0) error = pthread_create(&thread, &attributes, entry, &named_work);
  pthread_attr_destroy(&attributes);
  if (error != 0) return fail(std::generic_category().message(error));
  pthread_join(thread, nullptr);
  return {};
}

}  // namespace tovali::platform
