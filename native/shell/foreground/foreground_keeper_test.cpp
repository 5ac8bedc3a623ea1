#include <gmock/gmock.h>

#include "framework/testing/test_app.h"
#include "shell/testing/fake_foreground.h"

namespace tovali {
namespace {

using testing::HasSubstr;

TEST(ForegroundKeeper, TakesTheShortestRoadThatWorksAtSetUp) {
  struct Case {
    platform::WindowId front;
    bool locked;
    std::string forcing;
    platform::WindowId front_after;
  };
  const Case cases[] = {
      {FakeForeground::kMain, false, "already_foreground", FakeForeground::kMain},
      {FakeForeground::kOther, false, "set_foreground_window", FakeForeground::kMain},
      {FakeForeground::kOther, true,
       "set_foreground_window attach_thread_input bring_window_to_top set_foreground_window_retry",
       FakeForeground::kMain},
      {FakeForeground::kPanel, true, "set_foreground_window bring_window_to_top",
       FakeForeground::kPanel},
      {0, true, "set_foreground_window bring_window_to_top", 0},
  };
  for (const auto& [front, locked, forcing, front_after] : cases) {
    FakeForeground desktop;
    desktop.front = front;
    desktop.locked = locked;
    TestApp app({.setup = [&](App& app) { desktop.keeper.record_setup_and_focus_main(app); }});

    EXPECT_EQ(desktop.take_events(),
              "setup panel_window main_window_visible " + forcing + " foreground_activation");
    EXPECT_EQ(desktop.front, front_after);
    EXPECT_FALSE(desktop.input_shared);
  }
}

TEST(ForegroundKeeper, RecordsTheStateAroundARefusedAttempt) {
  FakeForeground desktop;
  desktop.locked = desktop.minimized = true;
  desktop.keeper.force_foreground(FakeForeground::kMain, "setup");

  const auto text = desktop.log_text();
  EXPECT_TRUE(
      std::regex_search(text, std::regex(R"(^\[tovali-fg\] t_ms=\d+ unix_ms=\d{13} event=)")));
  EXPECT_THAT(
      text,
      HasSubstr(fmt::format(
          "event=set_foreground_window tovali_pid={} foreground_hwnd=0xAB foreground_pid=7 "
          "foreground_exe=unavailable main_is_foreground=false main_hwnd=0x1 main_visible=true "
          "main_iconic=false main_maximized=true reason=setup result=false get_last_error=5 "
          "foreground_hwnd_after=0xAB foreground_pid_after=7 foreground_exe_after=unavailable "
          "main_visible_before=true main_iconic_before=true\n",
          platform::current_process_id())));
  EXPECT_THAT(text,
              HasSubstr("reason=setup result=true fg_tid=70 our_tid=10 fg_pid=7 our_pid=1\n"));
  EXPECT_THAT(text, testing::EndsWith("foreground_pid_after=1 foreground_exe_after=Tovali.exe\n"));
}

TEST(ForegroundKeeper, LeavesTheForegroundAloneWithoutAWindow) {
  FakeForeground desktop;
  TestApp app({.setup = [&](App& app) { desktop.keeper.record_setup_and_focus_main(app); }}, {});
  desktop.keeper.force_foreground(0, "setup");

  EXPECT_EQ(desktop.take_events(), "setup panel_window setup_main_missing skip_invalid_hwnd");
  EXPECT_EQ(desktop.front, FakeForeground::kOther);
}

}  // namespace
}  // namespace tovali
