#include <gmock/gmock.h>

#include <regex>

#include "config/generate_context.h"
#include "desktop/app_commands.h"
#include "desktop/window_commands.h"
#include "framework/foreground_flag.h"
#include "framework/testing/test_app.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"
#include "shell/app_definition.h"
#include "shell/testing/fake_foreground.h"
#include "update/update_flag.h"

namespace tovali {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr platform::Shortcut kHidePanel{.alt = true, .shift = true, .key = 'K'};

class Shell : public testing::Test {
 protected:
  ~Shell() override {
    allow_close_flag = video_modal_escape_watch_flag = update_in_progress_flag = false;
    foreground_handed_over_flag = false;
  }

  platform::WindowListener& window(const char* label) {
    return *app.system().windows[label].listener;
  }

  FakeForeground foreground;
  TestApp app{define_app(foreground.keeper), generate_context({})};
};

TEST_F(Shell, HoldsBackEveryCloseOfTheMainWindowUntilThePageAllowsIt) {
  app.listen("app-close-requested");
  window("main").on_close_requested();
  window("main").on_close_requested();
  window("panel").on_close_requested();
  EXPECT_THAT(app.heard("app-close-requested"), ElementsAre(nullptr, nullptr));
  EXPECT_THAT(app.app().window_labels(), ElementsAre("main"));

  app.invoke_and_forget("close_window");
  EXPECT_EQ(app.app().run(), Ending::exit);
  EXPECT_TRUE(app.system().has_quit);
  EXPECT_FALSE(allow_close_flag);
  EXPECT_THAT(app.heard("app-close-requested"), SizeIs(2));
}

TEST_F(Shell, CloseWindowFromThePanelLetsTheNextCloseOfTheMainWindowThrough) {
  ASSERT_TRUE(app.invoke("close_window", Json::object(), "panel"));
  app.system().run_pending();
  EXPECT_THAT(app.app().window_labels(), ElementsAre("main"));

  window("main").on_close_requested();
  app.system().run_pending();
  EXPECT_TRUE(app.system().has_quit);
}

TEST_F(Shell, OutlivesItsWindowsOnlyWhileAnUpdateRuns) {
  update_in_progress_flag = true;
  app.app().destroy_window("panel");
  app.app().destroy_window("main");
  app.system().run_pending();
  EXPECT_FALSE(app.system().has_quit);

  update_in_progress_flag = false;
  app.app().request_exit(Ending::restart);
  EXPECT_EQ(app.app().run(), Ending::restart);
}

TEST_F(Shell, ReportsTheHidingShortcutOnlyWhenItHidThePanel) {
  app.listen("panel-hidden-by-shortcut");
  ASSERT_TRUE(app.invoke("plugin:window|show", {{"label", "panel"}}));
  app.system().press(kHidePanel);
  EXPECT_EQ(app.invoke("plugin:window|is_visible", {{"label", "panel"}}).value(), false);

  app.system().press(kHidePanel);
  app.app().destroy_window("panel");
  app.system().press(kHidePanel);
  EXPECT_THAT(app.heard("panel-hidden-by-shortcut"), SizeIs(1));
}

TEST_F(Shell, ReportsOnlyAFreshPlainEscapeInTheMainWindowWhileWatching) {
  using enum platform::AcceleratorKey::Kind;
  const auto& press = app.system().windows["main"].key_watcher;
  app.listen("video-modal-escape");
  press({key_down, vk::kEscape, false});

  ASSERT_TRUE(app.invoke("set_video_modal_escape_watch", {{"enabled", true}}));
  press({key_down, vk::kEscape, true});
  press({key_up, vk::kEscape, false});
  press({system_key_down, vk::kEscape, false});
  press({key_down, vk::kTab, false});
  EXPECT_THAT(app.heard("video-modal-escape"), IsEmpty());

  press({key_down, vk::kEscape, false});
  EXPECT_THAT(app.heard("video-modal-escape"), SizeIs(1));
  EXPECT_FALSE(app.system().windows["panel"].key_watcher);
}

TEST_F(Shell, ForcesTheForegroundOnTheMainWindowsFirstSixEventsOnly) {
  foreground.front = FakeForeground::kMain;
  foreground.take_events();
  window("panel").on_resized();
  window("main").on_focus_changed(false);
  for (int round = 0; round < 5; ++round) {
    window("main").on_resized();
    window("main").on_focus_changed(true);
  }
  app.system().run_pending();

  EXPECT_THAT(foreground.log_text(), testing::HasSubstr("main_maximized=true focused=false\n"));
  EXPECT_EQ(foreground.take_events(),
            "first_main_focused already_foreground first_main_resized already_foreground "
            "already_foreground already_foreground already_foreground already_foreground");
}

TEST_F(Shell, StopsForcingTheForegroundOnceItHasSentTheLearnerToAnotherProgram) {
  struct Case {
    const char* command;
    Json args;
    platform::WindowId front_after;
  };
  const Case cases[] = {
      {"plugin:opener|open_url", {{"url", "file:///refused"}}, FakeForeground::kMain},
      {"plugin:key-listener|set_system_action_capture_armed",
       {{"armed", false}},
       FakeForeground::kMain},
      {"plugin:key-listener|set_system_action_capture_armed",
       {{"armed", true}},
       FakeForeground::kOther},
      {"plugin:key-listener|start_key_listener", Json::object(), FakeForeground::kOther},
      {"focus_opened_file", {{"fileName", ""}}, FakeForeground::kOther},
  };
  for (const auto& [command, args, front_after] : cases) {
    foreground_handed_over_flag = false;
    app.invoke(command, args);
    foreground.front = FakeForeground::kOther;
    window("main").on_focus_changed(false);
    app.system().run_pending();
    EXPECT_EQ(foreground.front, front_after) << command << args;
  }
}

TEST_F(Shell, GatesPluginCommandsByTheCallingWindow) {
  const auto refusal = [](const char* command) {
    return fmt::format("Command {} not allowed by ACL", command);
  };
  const auto outcome = [&](const char* command, const char* label) {
    const auto answer = app.invoke(command, {{"label", "panel"}, {"value", true}}, label);
    return answer ? "done" : answer.error();
  };

  for (const auto* command : {"plugin:global-shortcut|register", "plugin:process|exit",
                              "plugin:window|close", "plugin:nobody|x", "plugin:"}) {
    EXPECT_EQ(outcome(command, "main"), refusal(command));
  }
  for (const auto* command : {"plugin:window|set_always_on_top", "plugin:fs|exists",
                              "plugin:updater|check", "plugin:key-listener|set_mac_window_focus"}) {
    EXPECT_NE(outcome(command, "main"), refusal(command));
    EXPECT_EQ(outcome(command, "panel"), refusal(command));
  }
  EXPECT_EQ(outcome("plugin:key-listener|ping", "panel"), "Command ping not found");
  EXPECT_EQ(outcome("plugin:tray|new", "panel"), "Command new not found");
  EXPECT_EQ(outcome("Close_Window", "main"), "Command Close_Window not found");

  const auto& table = app.app().context().access.commands;
  EXPECT_EQ(table.size(), 168u);
  EXPECT_EQ(std::ranges::count_if(table, [](auto& row) { return row.second.contains("panel"); }),
            131);
}

TEST_F(Shell, ImplementsAndGrantsEveryCommandThatThePageDeclares) {
  auto callable = app_commands().names();
  for (const auto& plugin : app.app().definition().plugins) {
    for (const auto& command : plugin.commands.names()) {
      callable.push_back(fmt::format("plugin:{}|{}", plugin.name, command));
      EXPECT_TRUE(app.app().context().access.allows_command(callable.back(), "main")) << command;
    }
  }

  const std::regex call(R"re(invoke(?:<[^(]*>)?\(\s*"([^"]+)")re");
  std::set<std::string> declared;
  for (const auto& file : std::filesystem::directory_iterator(BRIDGE_FOLDER)) {
    const auto source = platform::read_file(file.path()).value();
    for (std::sregex_iterator match(source.begin(), source.end(), call), end; match != end;
         ++match) {
      if (!match->str(1).starts_with("plugin:global-shortcut|")) declared.insert(match->str(1));
    }
  }
  EXPECT_TRUE(declared.contains("close_window"));
  for (const auto& command : declared)
    EXPECT_EQ(std::ranges::count(callable, command), 1) << command;
}

}  // namespace
}  // namespace tovali
