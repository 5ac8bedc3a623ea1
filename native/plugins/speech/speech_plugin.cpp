#include "plugins/speech/speech_plugin.h"

#include "framework/app.h"
#include "plugins/speech/speech.h"

namespace tovali {
namespace {

/// Speech with the system's synthesiser, which has to outlive it.
struct SystemSpeech {
  explicit SystemSpeech(App& app)
      : state(*synthesiser, clock,
              [&app](const char* event, const auto& payload) { app.emit(event, Json(payload)); }) {}

  std::unique_ptr<platform::Synthesiser> synthesiser = platform::open_synthesiser();
  platform::Clock clock;
  SpeechState state;
};

SpeechState& speech(const Call& call) { return call.app.state<SystemSpeech>()->state; }

}  // namespace

Plugin init_speech_plugin() {
  Plugin plugin{.name = "speech",
                .setup = [](App& app) { app.manage(std::make_shared<SystemSpeech>(app)); },
                .on_exit = cancel_active_speech};
  CommandTable& commands = plugin.commands;
  commands.add("speak", {"text"},
               [](const Call& call, const std::string& text) { return speech(call).speak(text); });
  commands.add("is_speaking", {}, [](const Call& call) { return speech(call).is_speaking(); });
  commands.add("cancel_speech", {}, [](const Call& call) { speech(call).cancel_speech(); });
  commands.add("set_current_instruction", {"text"}, [](const Call& call, std::string text) {
    speech(call).set_current_instruction(std::move(text));
  });
  commands.add("speak_current_instruction", {},
               [](const Call& call) { speech(call).speak_current_instruction(); });
  return plugin;
}

void cancel_active_speech(App& app) {
  if (auto* system = app.state<SystemSpeech>()) system->state.cancel_active_speech();
}

}  // namespace tovali
