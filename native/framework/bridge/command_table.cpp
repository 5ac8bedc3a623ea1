/*
 * Finds a command's handler and runs it at once or on a worker. Either way the outcome, including
 * a thrown std::exception, reaches the page through one resolve call.
 */
#include "framework/bridge/command_table.h"

#include "framework/app.h"

namespace tovali {

CommandTable::Names CommandTable::names() const {
  Names names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

bool CommandTable::dispatch(Invocation invocation) const {
  const auto entry = entries_.find(invocation.command);
  if (entry == entries_.end()) return false;

  // Taken before the invocation is moved into the task below, after which its members must not be
  // read here.
  App& app = invocation.call.app;
  auto run = [handler = entry->second.handler, invocation = std::move(invocation)] {
    Result<Json> answer;
    try {
      answer = handler(invocation.call, invocation.args);
    } catch (const std::exception& error) {
      answer = fail("Command {} failed: {}", invocation.command, error.what());
    }
    invocation.resolve(std::move(answer));
  };
  if (entry->second.is_async) {
    app.start_worker(std::move(run));
  } else {
    run();
  }
  return true;
}

}  // namespace tovali
