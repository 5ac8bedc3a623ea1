#include "platform/synthesiser.h"

#include "platform/linux/child_process.h"

namespace tovali::platform {
namespace {

/// The text goes in on standard input, where it cannot be taken for an option.
class EspeakSynthesiser final : public Synthesiser {
 public:
  CommandLine command_line(const std::string&) override {
    return {"espeak-ng", {"-b", "1", "--stdin"}};
  }

  Result<std::unique_ptr<ChildProcess>> start(const std::string& text) override {
    return start_process(command_line(text), text + "\n");
  }
};

}  // namespace

std::unique_ptr<Synthesiser> open_synthesiser() { return std::make_unique<EspeakSynthesiser>(); }

}  // namespace tovali::platform
