#include "plugins/speech/speech.h"

#include <gmock/gmock.h>

#include "platform/testing/manual_clock.h"

namespace tovali {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Utterance {
  std::string text;
  std::optional<int> exit_code;
};

class FakeProcess : public platform::ChildProcess {
 public:
  explicit FakeProcess(Utterance& utterance) : utterance_(utterance) {}
  std::optional<int> exit_code() override { return utterance_.exit_code; }
  void terminate() override { utterance_.exit_code = 1; }

 private:
  Utterance& utterance_;
};

class Speech : public testing::Test, public platform::Synthesiser {
 protected:
  platform::CommandLine command_line(const std::string& text) override { return {"say", {text}}; }
  Result<std::unique_ptr<platform::ChildProcess>> start(const std::string& text) override {
    if (text == "unstartable") return fail("no such program");
    return std::make_unique<FakeProcess>(utterances_.emplace_back(Utterance{text}));
  }

  std::vector<std::string> events_after(platform::Milliseconds wait) {
    clock_.advance(wait);
    return std::exchange(events_, {});
  }

  std::deque<Utterance> utterances_;
  std::vector<std::string> events_;
  platform::ManualClock clock_;
  SpeechState speech_{*this, clock_, [this](const std::string& event, const auto& payload) {
                        events_.push_back(payload ? event + ": " + *payload : event);
                      }};
};

TEST_F(Speech, ANewUtteranceEndsTheRunningOne) {
  EXPECT_EQ(speech_.speak(""), fail("Text to speak cannot be empty"));
  speech_.speak("first");
  speech_.speak("don't \u2018run\u2019 $(this)");
  EXPECT_THAT(events_after(50ms), ElementsAre("speech_started", "speech_cancelled",
                                              "speech_finished", "speech_started"));
  EXPECT_TRUE(utterances_.at(0).exit_code);
  EXPECT_EQ(utterances_.at(1).text, "don t  run  $(this)");
  EXPECT_TRUE(speech_.is_speaking());

  utterances_.at(1).exit_code = 0;
  EXPECT_THAT(events_after(50ms), ElementsAre("speech_finished"));
  EXPECT_FALSE(speech_.is_speaking());
}

TEST_F(Speech, CancellingEndsTheProcessAndWhatWasAboutToStart) {
  speech_.speak("running");
  events_after(50ms);
  speech_.speak("not yet started");
  speech_.cancel_speech();
  EXPECT_FALSE(speech_.is_speaking());
  EXPECT_TRUE(utterances_.at(0).exit_code);
  speech_.cancel_speech();
  EXPECT_THAT(events_after(50ms), ElementsAre("speech_cancelled", "speech_finished"));
}

TEST_F(Speech, FailuresAreReportedAsErrors) {
  speech_.speak("unstartable");
  EXPECT_THAT(events_after(50ms), ElementsAre("speech_error: no such program"));
  speech_.speak("failing");
  events_after(50ms);
  utterances_.at(0).exit_code = 3;
  EXPECT_THAT(events_after(50ms),
              ElementsAre("speech_error: Speech command failed with exit code 3"));
  EXPECT_FALSE(speech_.is_speaking());
}

TEST_F(Speech, QuickRequestsSpeakTheNewestInstructionOnce) {
  speech_.set_current_instruction("old step");
  for (int request = 0; request < 3; ++request) {
    speech_.speak_current_instruction();
    EXPECT_THAT(events_after(200ms), IsEmpty());
  }
  speech_.set_current_instruction("new step");
  speech_.cancel_speech();
  EXPECT_THAT(events_after(31ms), ElementsAre("speech_started"));
  EXPECT_EQ(utterances_.at(0).text, "new step");

  speech_.set_current_instruction("");
  speech_.speak_current_instruction();
  EXPECT_THAT(events_after(1s), IsEmpty());
}

TEST_F(Speech, ShuttingDownForgetsAWaitingRequest) {
  speech_.set_current_instruction("step");
  speech_.speak_current_instruction();
  speech_.cancel_active_speech();
  EXPECT_THAT(events_after(1s), IsEmpty());
}

}  // namespace
}  // namespace tovali
