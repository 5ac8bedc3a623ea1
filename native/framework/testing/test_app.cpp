#include "framework/testing/test_app.h"

#include <gtest/gtest.h>

#include "framework/plugins/core_plugins.h"

namespace tovali {
namespace {

void grant_everything(AccessRules& access, std::vector<Plugin> plugins) {
  plugins.insert(plugins.end(), {init_event_plugin(), init_window_plugin(), init_path_plugin()});
  for (const auto& plugin : plugins) {
    for (const auto& command : plugin.commands.names()) {
      access.commands[fmt::format("plugin:{}|{}", plugin.name, command)] = {"main", "panel"};
    }
  }
}

std::string request_body(const std::string& command, Json args) {
  return to_json_text({{"command", command}, {"args", std::move(args)}});
}

}  // namespace

Context TestApp::plain_context() {
  return {.version = "2.0.2", .windows = {{.label = "main"}, {.label = "panel", .visible = false}}};
}

TestApp::TestApp(AppDefinition definition, Context context) {
  if (context.access.commands.empty()) grant_everything(context.access, definition.plugins);
  const AppPaths paths{.app_local_data = folder_.path() / "data",
                       .desktop = folder_.path() / "Desktop",
                       .download = folder_.path() / "Downloads"};
  for (const auto& path : {paths.app_local_data, paths.desktop, paths.download}) {
    std::filesystem::create_directory(*path);
  }
  auto system = std::make_unique<platform::FakeWindowSystem>();
  system_ = system.get();
  app_ = std::make_unique<App>(std::move(context), paths, std::move(system), std::move(definition));
  EXPECT_TRUE(app_->start());
}

Result<Json> TestApp::invoke(const std::string& command, Json args,
                             const std::string& window_label) {
  return send_request(request_body(command, std::move(args)), window_label);
}

void TestApp::invoke_and_forget(const std::string& command, Json args) {
  send(request_body(command, std::move(args)), "main");
}

Result<Json> TestApp::send_request(const std::string& body, const std::string& window_label) {
  const auto& messages = system_->windows.at(window_label).sent_to_page;
  auto unread = messages.size();
  const auto call = send(body, window_label);

  Json answer;
  const bool answered = system_->run_until([&] {
    while (unread < messages.size()) {
      answer = Json::parse(messages[unread++]);
      if (answer["call"] == call) return true;
    }
    return false;
  });
  if (!answered) return fail("The test's call was never answered");
  if (answer.contains("error")) return fail(answer["error"].get<std::string>());
  return Result<Json>(tl::in_place, answer["result"]);
}

void TestApp::listen(const std::string& event, const std::string& window_label) {
  const auto callback = listeners_[{event, window_label}] = ++last_id_;
  EXPECT_TRUE(
      invoke("plugin:event|listen", {{"event", event}, {"callback", callback}}, window_label));
}

std::vector<Json> TestApp::heard(const std::string& event, const std::string& window_label) {
  system_->run_pending();
  std::vector<Json> payloads;
  for (const auto& text : system_->windows.at(window_label).sent_to_page) {
    auto message = Json::parse(text);
    if (message["callback"] == listeners_.at({event, window_label})) {
      payloads.push_back(message["payload"]);
    }
  }
  return payloads;
}

std::uint64_t TestApp::send(const std::string& body, const std::string& window_label) {
  system_->windows.at(window_label)
      .listener->on_page_message(system_->origin(), fmt::format("{} {}", ++last_id_, body));
  return last_id_;
}

}  // namespace tovali
