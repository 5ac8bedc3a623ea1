/*
 * Lets pages subscribe to events and emit them. Listening and unlistening edit the application's
 * shared list of subscriptions, while emitting goes through App::emit. A subscription is tied to
 * the calling window.
 */
#include "framework/app.h"
#include "framework/plugins/core_plugins.h"

namespace tovali {
namespace {

void listen(const Call& call, std::string event, std::uint64_t callback) {
  call.app.subscriptions().push_back({std::move(event), {call.window_label, callback}});
}

void unlisten(const Call& call, std::string event, std::uint64_t callback) {
  // Event, window and callback must all match, so a page cannot remove another window's
  // subscription.
  std::erase(call.app.subscriptions(),
             Subscription{std::move(event), {call.window_label, callback}});
}

void emit(const Call& call, std::string event, Json payload) {
  call.app.emit(std::move(event), std::move(payload));
}

}  // namespace

Plugin init_event_plugin() {
  Plugin plugin{.name = "event"};
  plugin.commands.add("listen", {"event", "callback"}, listen);
  plugin.commands.add("unlisten", {"event", "callback"}, unlisten);
  plugin.commands.add("emit", {"event", "payload"}, emit);
  return plugin;
}

}  // namespace tovali
