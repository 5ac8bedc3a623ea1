#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>

#include "framework/bridge/arguments.h"

namespace tovali {

class App;

/// Who is calling a command.
struct Call {
  App& app;
  std::string window_label;
};

/// One call of a command on its way to the handler.
struct Invocation {
  Call call;
  /// Without the plug-in's prefix.
  std::string command;
  Json args;
  /// Answers the page; to be called exactly once, from any thread.
  std::function<void(Result<Json>)> resolve;
};

/// Commands by name. A body takes `const Call&` and then one parameter for each named argument:
///
///     commands.add("rename", {"from", "to"},
///                  [](const Call& call, std::string from, std::optional<std::string> to) {...});
///
/// It returns nothing, anything that converts to JSON, or a Result of either. It does not run when
/// an argument is missing or mistyped.
class CommandTable {
 public:
  using Names = std::vector<std::string>;

  /// The body runs on the main thread, in the order of the calls.
  template <typename Body>
  void add(std::string name, Names arguments, Body body) {
    entries_[std::move(name)] = {wrap(std::move(arguments), std::function(std::move(body))), false};
  }

  /// The body runs on a worker thread and may block.
  template <typename Body>
  void add_async(std::string name, Names arguments, Body body) {
    entries_[std::move(name)] = {wrap(std::move(arguments), std::function(std::move(body))), true};
  }

  Names names() const;

  /// False, leaving the invocation unanswered, when there is no such command.
  bool dispatch(Invocation invocation) const;

 private:
  using Handler = std::function<Result<Json>(const Call&, const Json&)>;

  struct Entry {
    Handler handler;
    bool is_async;
  };

  static Result<Json> to_answer(Result<> done) {
    return done.map([] { return Json(); });
  }
  template <typename Value>
  static Result<Json> to_answer(Result<Value> outcome) {
    return std::move(outcome).map([](Value&& value) { return Json(std::move(value)); });
  }
  template <typename Value>
  static Result<Json> to_answer(Value value) {
    return Result<Json>(tl::in_place, std::move(value));
  }

  template <typename Outcome, typename... Parameters>
  static Handler wrap(Names names, std::function<Outcome(const Call&, Parameters...)> body) {
    return [names = std::move(names), body = std::move(body)](const Call& call, const Json& args) {
      const auto read_and_run = [&](auto&&... values) -> Result<Json> {
        Result<> read;
        [[maybe_unused]] std::size_t index = 0;
        ((read = read ? arguments::read_named(args, names.at(index++), values) : read), ...);
        if (!read) return fail(read.error());
        if constexpr (std::is_void_v<Outcome>) {
          body(call, std::move(values)...);
          return Json();
        } else {
          return to_answer(body(call, std::move(values)...));
        }
      };
      return std::apply(read_and_run, std::tuple<std::decay_t<Parameters>...>());
    };
  }

  std::map<std::string, Entry> entries_;
};

}  // namespace tovali
