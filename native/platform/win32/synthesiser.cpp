#include "platform/synthesiser.h"

#include "platform/single_quotes.h"
#include "platform/win32/child_process.h"

namespace tovali::platform {
namespace {

class PowerShellSynthesiser final : public Synthesiser {
 public:
  CommandLine command_line(const std::string& text) override {
    return powershell_command(
        "Add-Type -AssemblyName System.Speech; "
        "(New-Object System.Speech.Synthesis.SpeechSynthesizer).Speak(" +
        single_quoted_literal(text) + ")");
  }

  Result<std::unique_ptr<ChildProcess>> start(const std::string& text) override {
    return start_process(command_line(text));
  }
};

}  // namespace

std::unique_ptr<Synthesiser> open_synthesiser() {
  return std::make_unique<PowerShellSynthesiser>();
}

}  // namespace tovali::platform
