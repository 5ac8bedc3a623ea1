/*
 * Drives commands, events and page messages through a TestApp and checks what comes back to the
 * page. A small plug-in supplies commands that echo, throw or return broken text. Some tests
 * compare answers directly, while others read the messages recorded for a window, where their
 * order matters too.
 */
#include <gmock/gmock.h>

#include <latch>

#include "framework/bridge/messages.h"
#include "framework/testing/test_app.h"

namespace tovali {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes a success a visible text, so that an unexpected one fails the comparison instead of
// reading a missing error.
std::string error_of(const Result<Json>& answer) { return answer ? "succeeded" : answer.error(); }

// The echo returns its arguments as it received them, with null for an optional one left out,
// which shows how they were converted.
Plugin sample_plugin() {
  Plugin plugin{.name = "sample"};
  plugin.commands.add("echo", {"text", "count", "flags"},
                      [](const Call& call, std::string text, std::optional<std::uint8_t> count,
                         std::optional<std::vector<std::string>> flags) {
                        return Json::array({call.window_label, text, count, flags});
                      });
  plugin.commands.add("not_utf8", {}, [](const Call&) { return std::string("a\xff"); });
  plugin.commands.add_async("throw", {}, [](const Call&) { throw std::runtime_error("broken"); });
  return plugin;
}

TEST(Router, ReadsNamedArgumentsStrictly) {
  TestApp app({.plugins = {sample_plugin()}});
  // A required argument that is absent and one that is null give different errors. The count is a
  // std::uint8_t, so 256 is the first value too large, and -1 and 1.5 are refused rather than
  // converted.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"text":"தமிழ்"})", R"(["panel","தமிழ்",null,null])"},
      {R"({"text":"","count":7,"flags":["a"]})", R"(["panel","",7,["a"]])"},
      {R"({})", "Argument text is missing"},
      {R"({"text":null})", "Argument text has the wrong type"},
      {R"({"text":"","count":256})", "Argument count has the wrong type"},
      {R"({"text":"","count":-1})", "Argument count has the wrong type"},
      {R"({"text":"","count":1.5})", "Argument count has the wrong type"},
      {R"({"text":"","flags":["a",1]})", "Argument flags has the wrong type"},
  };
  for (const auto& [args, expected] : cases) {
    const auto answer = app.invoke("plugin:sample|echo", Json::parse(args), "panel");
    EXPECT_EQ(answer ? answer->dump() : answer.error(), expected) << args;
  }
}

TEST(Router, AnswersMalformedRequestsWithAnError) {
  TestApp app({.plugins = {sample_plugin()}});
  const auto* kShape = "The request needs a command's name and an object of arguments";
  const std::pair<std::string, const char*> cases[] = {
      {"", "The request is not valid JSON"},
      {R"({"command":)", "The request is not valid JSON"},
      {"{\"command\":\"\xff\",\"args\":{}}", "The request is not valid JSON"},
      {R"({"command":"\ud800","args":{}})", "The request is not valid JSON"},
      {"[]", kShape},
      {R"({"command":7,"args":{}})", kShape},
      {R"({"command":"x","args":[]})", kShape},
      {R"(["\"",)" + std::string(100'000, '['), "The request is nested too deeply"},
      {std::string(kLargestRequestBytes, ' '), "The request is too large"},
  };
  for (const auto& [body, error] : cases) {
    EXPECT_EQ(error_of(app.send_request(body)), error) << body.substr(0, 40);
  }
  // A thousand brackets inside a string are no nesting.
  EXPECT_TRUE(app.invoke("plugin:sample|echo", {{"text", std::string(1000, '[')}}));
}

TEST(Router, SurvivesWhatACommandThrowsOrReturns) {
  TestApp app({.plugins = {sample_plugin()}});
  EXPECT_EQ(error_of(app.invoke("plugin:sample|throw")), "Command throw failed: broken");
  // The byte that is not UTF-8 arrives as the replacement character, and the call still succeeds.
  EXPECT_EQ(app.invoke("plugin:sample|not_utf8").value(), "a\uFFFD");
}

TEST(Router, KeepsAnsweringWhileAWorkerIsBusy) {
  // Holds the slow command until the echo has been answered. Declared before the app, it is
  // destroyed after it.
  std::latch release(1);
  auto plugin = sample_plugin();
  plugin.commands.add_async("slow", {"callback"}, [&](const Call& call, std::uint64_t callback) {
    release.wait();
    call.app.send({call.window_label, callback}, call.app.has_window("panel"));
  });
  TestApp app({.plugins = {plugin}});

  app.invoke_and_forget("plugin:sample|slow", {{"callback", 99}});
  // This would hang if the waiting command blocked the thread that answers.
  EXPECT_TRUE(app.invoke("plugin:sample|echo", {{"text", ""}}));
  release.count_down();
  const auto& sent = app.system().windows["main"].sent_to_page;
  // The three messages are the echo's answer, the callback, and the slow command's own answer, in
  // that order.
  ASSERT_TRUE(app.system().run_until([&] { return sent.size() == 3; }));
  EXPECT_EQ(sent[1], R"({"callback":99,"payload":true})");
}

TEST(Router, IgnoresPagesOfOtherOrigins) {
  TestApp app({});
  auto& main = app.system().windows["main"];
  for (const auto* url : {"https://example.org/", "http://tovali.localhost.example.org/",
                          "http://tovali.localhost:81/", "http://tovali.localhost@example.org/"}) {
    main.listener->on_page_message(url, R"(1 {"command":"x","args":{}})");
    EXPECT_FALSE(main.listener->may_use_microphone(url));
    EXPECT_FALSE(main.listener->on_navigation_requested(url));
  }
  // Runs what was posted, so that an empty list does not merely mean an answer still waiting.
  app.system().run_pending();
  EXPECT_THAT(main.sent_to_page, IsEmpty());
}

TEST(Events, ReachEveryListenerUntilItLeavesOrItsPageIsReplaced) {
  TestApp app({});
  app.listen("steps", "main");
  app.listen("steps", "panel");
  app.listen("other");
  const auto emit = [&](int payload) {
    // A failed ASSERT in a lambda leaves the lambda, not the test.
    ASSERT_TRUE(app.invoke("plugin:event|emit", {{"event", "steps"}, {"payload", payload}}));
  };

  emit(1);
  // The panel's new page does not listen again, so the panel hears 1 but not 2.
  app.system().windows["panel"].listener->on_page_message(app.system().origin(), "page-started");
  emit(2);
  ASSERT_TRUE(app.invoke("plugin:event|unlisten", {{"event", "steps"}, {"callback", 1}}));
  emit(3);

  EXPECT_THAT(app.heard("steps", "main"), ElementsAre(1, 2));
  EXPECT_THAT(app.heard("steps", "panel"), ElementsAre(1));
  EXPECT_THAT(app.heard("other"), IsEmpty());
}

}  // namespace
}  // namespace tovali
