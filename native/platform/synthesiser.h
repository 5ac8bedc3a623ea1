#pragma once

#include <memory>
#include <string>

#include "foundation/result.h"
#include "platform/process.h"

namespace tovali::platform {

/// The system's speech synthesiser: one hidden process for each utterance.
class Synthesiser {
 public:
  virtual ~Synthesiser() = default;

  /// What `start` runs for this text.
  virtual CommandLine command_line(const std::string& text) = 0;
  virtual Result<std::unique_ptr<ChildProcess>> start(const std::string& text) = 0;
};

std::unique_ptr<Synthesiser> open_synthesiser();

}  // namespace tovali::platform
