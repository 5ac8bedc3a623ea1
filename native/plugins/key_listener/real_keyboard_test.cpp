// The listener over the system's own keyboard layer: X11, or Win32 under Wine.

#include <gmock/gmock.h>

#include <ranges>
#include <span>
#include <thread>

#include "platform/testing/eventually.h"
#include "platform/testing/real_desktop.h"
#include "plugins/key_listener/key_listener.h"

namespace tovali::key_listener {
namespace {

using platform::eventually;
using platform::inject_key;

class RealKeyboard : public testing::Test {
 protected:
  std::vector<std::string> emitted() {
    const std::lock_guard lock(mutex_);
    return emitted_;
  }

  /// Holds the keys until they are reported, so that a busy machine cannot make the poller miss.
  void press_until_reported(std::vector<VirtualKey> keys) {
    const std::size_t before = emitted().size();
    for (const VirtualKey key : keys) inject_key(key, true);
    EXPECT_TRUE(eventually([&] { return emitted().size() > before; }));
    for (const VirtualKey key : keys | std::views::reverse) inject_key(key, false);
  }

  /// A run registers its hot key, hook and poller before it lets go of the listener's lock.
  void wait_for_run(int idle_threads) {
    ASSERT_TRUE(eventually([&] { return platform::count_own_threads() > idle_threads + 1; }));
    listener_.set_system_action_capture_armed(true);
  }

  std::mutex mutex_;
  std::vector<std::string> emitted_;
  std::unique_ptr<platform::Keyboard> keyboard_ = platform::open_keyboard();
  std::unique_ptr<platform::Foreground> foreground_ = platform::open_foreground();
  platform::Clock clock_;
  KeyListenerState listener_{{*keyboard_, *foreground_, clock_}, [this](const std::string& chord) {
                               const std::lock_guard lock(mutex_);
                               emitted_.push_back(chord);
                             }};

  /// ThreadSanitizer starts a thread of its own along with the first of ours.
  static int idle_threads() {
    std::jthread([] {}).join();
    return platform::count_own_threads();
  }
};

TEST_F(RealKeyboard, ReportsEachChordOnceAndLetsTheOtherProgramHaveIt) {
  const auto editor = platform::open_other_program();
  const int idle = idle_threads();
  listener_.set_system_action_capture_armed(true);
  wait_for_run(idle);

  // A thoughtful learner: long enough for a poller that rests to have gone to rest.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  press_until_reported({'H'});
  press_until_reported({vk::kLeftShift, 'I'});
  press_until_reported({vk::kLeftAlt, vk::kLeftShift, 'J'});
  listener_.set_system_action_capture_armed(false);
  const auto while_armed = emitted();

  inject_key('Z', true);
  EXPECT_TRUE(eventually([&] { return editor->typed_text().ends_with('z'); }));
  inject_key('Z', false);
  EXPECT_THAT(editor->typed_text(), testing::MatchesRegex("h+I+z+"));
  EXPECT_EQ(emitted(), while_armed);
  // The modifiers of a hot key may follow under their bare names when the poller missed the J.
  ASSERT_GE(while_armed.size(), 3U);
  EXPECT_THAT(std::span(while_armed).first(3), testing::ElementsAre("H", "Shift+I", "Alt+Shift+J"));
  EXPECT_THAT(std::span(while_armed).subspan(3), testing::IsSubsetOf({"Shift", "Alt"}));
}

TEST_F(RealKeyboard, RawInputReachesTheWatchAfterARun) {
  const auto editor = platform::open_other_program();
  listener_.set_os_shortcut_watch({"insert+t"});
  listener_.start_key_listener();
  listener_.stop_key_listener();
  listener_.set_os_shortcut_watch({"insert+t"});
  press_until_reported({vk::kInsert, 'T'});
  EXPECT_THAT(emitted(), testing::ElementsAre("Insert+T"));
}

TEST_F(RealKeyboard, RapidStartsAndStopsLeaveNothingBehind) {
  const int idle = idle_threads();
  testing::internal::CaptureStdout();
  {
    const std::jthread page([&] {
      for (int round = 0; round < 200; ++round) {
        listener_.set_system_action_capture_armed(true);
        listener_.set_os_shortcut_watch({"Ctrl+S"});
        listener_.take_timed_keys();
        listener_.set_system_action_capture_armed(false);
      }
    });
    for (int round = 0; round < 200; ++round) {
      listener_.start_key_listener();
      listener_.stop_key_listener();
    }
  }
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(testing::HasSubstr("failed")));
  EXPECT_TRUE(eventually([&] { return platform::count_own_threads() <= idle; }));

  const auto hot_key = keyboard_->register_speak_hot_key([] {});
  EXPECT_TRUE(hot_key);
  EXPECT_FALSE(keyboard_->register_speak_hot_key([] {})) << "a hot key that is held is refused";
}

}  // namespace
}  // namespace tovali::key_listener
