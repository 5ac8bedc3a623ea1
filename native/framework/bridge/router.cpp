/*
 * Carries a page's message to a command and its answer back to the page. The text is parsed, then
 * dispatched by name, to a plug-in after an access check or else to the application's own handler.
 * Failures on the way and results from commands leave through the same resolve callback, which
 * posts the answer to the application.
 */
#include "framework/bridge/router.h"

#include <algorithm>

#include "foundation/console.h"
#include "framework/app.h"
#include "framework/bridge/messages.h"

namespace tovali {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

Result<> dispatch_to_plugin(Invocation invocation) {
  const App& app = invocation.call.app;
  const auto full_name = invocation.command;
  // The rules see the full name with its prefix, before it is known whether such a plug-in exists.
  if (!app.context().access.allows_command(full_name, invocation.call.window_label)) {
    return fail("Command {} not allowed by ACL", full_name);
  }

  // "plugin:event|emit" has its bar at 12, so the plug-in is the 5 characters from 7, "event", and
  // the command is "emit".
  const auto bar = full_name.find('|');
  const auto plugin_name = full_name.substr(kPluginPrefix.size(), bar - kPluginPrefix.size());
  const auto command = invocation.command = full_name.substr(bar + 1);
  const auto& plugins = app.definition().plugins;
  const auto plugin = std::ranges::find(plugins, plugin_name, &Plugin::name);
  if (plugin != plugins.end() && plugin->commands.dispatch(std::move(invocation))) return {};
  return fail("Command {} not found", command);
}

Result<> dispatch(Invocation invocation) {
  if (invocation.command.starts_with(kPluginPrefix)) {
    return dispatch_to_plugin(std::move(invocation));
  }
  // Taken before the move, since the error below still needs the name.
  const auto command = invocation.command;
  const auto& handler = invocation.call.app.definition().command_handler;
  if (handler && handler(std::move(invocation))) return {};
  return fail("Command {} not found", command);
}

}  // namespace

void route_page_message(const Call& call, std::string_view message) {
  if (message == kPageStartedMessage) {
    std::erase_if(call.app.subscriptions(), [&](const Subscription& of_earlier_page) {
      return of_earlier_page.channel.window_label == call.window_label;
    });
    return;
  }

  auto numbered = parse_request(message);
  if (!numbered) {
    log_line("[bridge] dropped a message without a call number from {}", call.window_label);
    return;
  }

  // The window is looked up when the posted task runs, so an answer to a window closed meanwhile
  // is dropped.
  const auto resolve = [call, number = numbered->call](Result<Json> answer) {
    call.app.post([call, text = answer_message(number, std::move(answer))] {
      if (auto* window = call.app.window(call.window_label)) window->send_to_page(text);
    });
  };
  // A body that failed to parse skips dispatch, and its error comes out here like one from
  // dispatch.
  const auto dispatched = std::move(numbered->request).and_then([&](Request&& request) {
    return dispatch({call, std::move(request.command), std::move(request.args), resolve});
  });
  if (!dispatched) resolve(fail(dispatched.error()));
}

}  // namespace tovali
