#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/result.h"
#include "platform/clock.h"
#include "platform/synthesiser.h"

namespace tovali {

/// Called under the state's lock, from any thread. Only "speech_error" has a payload.
using EventSink = std::function<void(const char* event, const std::optional<std::string>& payload)>;

/// Speaks one utterance at a time, and keeps the current step's instruction for speaking on
/// request. Any thread may call it.
class SpeechState {
 public:
  SpeechState(platform::Synthesiser& synthesiser, platform::Clock& clock, EventSink emit)
      : synthesiser_(synthesiser), clock_(clock), emit_(std::move(emit)) {}

  /// Returns before the running utterance has been stopped and this one started.
  Result<> speak(const std::string& text);
  bool is_speaking() const;
  /// An instruction request that is waiting out its debounce still speaks afterwards.
  void cancel_speech();
  void set_current_instruction(std::string text);
  void speak_current_instruction();
  /// Stops the utterance and forgets a waiting instruction request.
  void cancel_active_speech();

 private:
  platform::Tick step();

  // These need `mutex_`.
  void enqueue(const std::string& text);
  void keep_ticking();
  void start_utterance(const std::string& text);
  void watch_utterance();
  bool kill_current_speech();
  void report_finished();

  platform::Synthesiser& synthesiser_;
  platform::Clock& clock_;
  EventSink emit_;
  std::atomic<bool> speaking_ = false;

  std::mutex mutex_;
  std::deque<std::string> waiting_texts_;
  std::unique_ptr<platform::ChildProcess> current_process_;
  std::string current_instruction_;
  std::optional<platform::Instant> instruction_due_;
  /// False once the ticker has taken its last step, after which joining it needs no lock.
  bool ticking_ = false;
  platform::RegistrationPtr ticker_;
};

}  // namespace tovali
