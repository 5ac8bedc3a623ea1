// Wayland gives no program the keys of another. The listener says so, and runs on without them.

#include <gmock/gmock.h>

#include <atomic>

#include "platform/this_process.h"
#include "plugins/key_listener/key_listener.h"

namespace tovali::key_listener {
namespace {

using testing::HasSubstr;

TEST(Wayland, TheListenerSaysWhyItSeesNoKeysAndCarriesOn) {
  const auto session_type = platform::environment_variable("XDG_SESSION_TYPE");
  platform::set_environment_variable("XDG_SESSION_TYPE", "wayland");
  const auto keyboard = platform::open_keyboard();
  const auto foreground = platform::open_foreground();
  platform::Clock clock;
  std::atomic<int> reported = 0;

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    KeyListenerState listener({*keyboard, *foreground, clock},
                              [&](const std::string&) { ++reported; });
    listener.set_os_shortcut_watch({"Insert+T"});
    listener.start_key_listener();
    EXPECT_TRUE(keyboard->pressed_keys().none());
    listener.stop_key_listener();
  }
  const std::string printed = testing::internal::GetCapturedStdout();
  const std::string logged = testing::internal::GetCapturedStderr();
  platform::set_environment_variable("XDG_SESSION_TYPE", session_type.value_or(""));

  const std::string why = "Wayland does not let a program see the keys pressed in other programs";
  EXPECT_THAT(printed, HasSubstr("RegisterHotKey Alt+Shift+J failed; falling back to "
                                 "WH_KEYBOARD_LL only: " +
                                 why));
  EXPECT_THAT(logged, HasSubstr("[key-listener] no global keys: " + why));
  EXPECT_THAT(logged, HasSubstr("[key-listener][raw-input phase1] Raw Input disabled: " + why));
  EXPECT_THAT(logged, HasSubstr("[key-listener] listener STOP"));
  EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace tovali::key_listener
