#include "plugins/speech/speech.h"

#include <fmt/ranges.h>

#include <utility>

#include "foundation/console.h"
#include "platform/single_quotes.h"

namespace tovali {
namespace {

constexpr platform::Milliseconds kStepPause{10};
constexpr platform::Milliseconds kDebounce{220};
constexpr platform::Milliseconds kExitTimeout{2000};

void wait_child_with_timeout(platform::ChildProcess& process, platform::Clock& clock) {
  const platform::Instant deadline = clock.now() + kExitTimeout;
  while (!process.exit_code() && clock.now() < deadline) clock.sleep(kStepPause);
}

}  // namespace

Result<> SpeechState::speak(const std::string& text) {
  if (text.empty()) return fail("Text to speak cannot be empty");
  const std::lock_guard lock(mutex_);
  enqueue(text);
  keep_ticking();
  return {};
}

bool SpeechState::is_speaking() const {
  const bool speaking = speaking_;
  print_line("[is_speaking] Current speaking state: {}", speaking);
  return speaking;
}

void SpeechState::cancel_speech() {
  const std::lock_guard lock(mutex_);
  if (kill_current_speech()) {
    print_line("[cancel_speech] Killed speech process.");
  } else {
    print_line("[cancel_speech] No speech process to cancel.");
  }
  waiting_texts_.clear();
}

void SpeechState::set_current_instruction(std::string text) {
  const std::lock_guard lock(mutex_);
  current_instruction_ = std::move(text);
}

void SpeechState::speak_current_instruction() {
  const std::lock_guard lock(mutex_);
  print_line("[speak_current_instruction] called (debounced), preview text: {:?}",
             current_instruction_);
  if (current_instruction_.empty()) return;
  kill_current_speech();
  waiting_texts_.clear();
  instruction_due_ = clock_.now() + kDebounce;
  keep_ticking();
}

void SpeechState::cancel_active_speech() {
  const std::lock_guard lock(mutex_);
  kill_current_speech();
  waiting_texts_.clear();
  instruction_due_.reset();
}

platform::Tick SpeechState::step() {
  const std::lock_guard lock(mutex_);
  watch_utterance();
  if (instruction_due_ && clock_.now() >= *instruction_due_) {
    instruction_due_.reset();
    if (!current_instruction_.empty()) enqueue(current_instruction_);
  }
  for (const std::string& text : std::exchange(waiting_texts_, {})) start_utterance(text);
  ticking_ = current_process_ || instruction_due_;
  return ticking_ ? platform::Tick::again : platform::Tick::stop;
}

void SpeechState::enqueue(const std::string& text) {
  waiting_texts_.push_back(platform::blank_single_quotes(text));
  const auto command = synthesiser_.command_line(waiting_texts_.back());
  print_line("[speak] Running command: {:?} {}", command.program, command.arguments);
}

void SpeechState::keep_ticking() {
  if (std::exchange(ticking_, true)) return;
  ticker_ = clock_.repeat(kStepPause, [this] { return step(); });
}

void SpeechState::start_utterance(const std::string& text) {
  kill_current_speech();
  auto process = synthesiser_.start(text);
  if (!process) {
    log_line("Failed to start speech command: {}", process.error());
    emit_("speech_error", process.error());
    return;
  }
  current_process_ = std::move(*process);
  speaking_ = true;
  emit_("speech_started", std::nullopt);
}

void SpeechState::watch_utterance() {
  const auto exit_code = current_process_ ? current_process_->exit_code() : std::nullopt;
  if (!exit_code) return;
  current_process_.reset();
  speaking_ = false;
  if (*exit_code == 0) return report_finished();
  const auto error = fmt::format("Speech command failed with exit code {}", *exit_code);
  print_line("[speak] {}", error);
  emit_("speech_error", error);
}

bool SpeechState::kill_current_speech() {
  if (!current_process_) return false;
  current_process_->terminate();
  wait_child_with_timeout(*current_process_, clock_);
  current_process_.reset();
  speaking_ = false;
  emit_("speech_cancelled", std::nullopt);
  report_finished();
  return true;
}

void SpeechState::report_finished() {
  print_line("[speak] Command finished successfully.");
  emit_("speech_finished", std::nullopt);
}

}  // namespace tovali
