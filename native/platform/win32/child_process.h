#pragma once

#include <string>
#include <vector>

#include "foundation/result.h"
#include "platform/process.h"

namespace tovali::platform {

/// One text from which a program reads back exactly these arguments.
std::string join_arguments(const std::vector<std::string>& arguments);

/// Windows PowerShell running the script, with no profile, prompt or window.
CommandLine powershell_command(std::string script);

struct ProcessOutput {
  unsigned long exit_code;
  std::string text;
};

/// Runs a child without window or input to its end, and collects its standard output.
Result<ProcessOutput> run_process(const CommandLine& command);

}  // namespace tovali::platform
