#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/result.h"
#include "platform/process.h"

namespace tovali::platform {

/// One text from which a program reads back exactly these arguments.
std::string join_arguments(const std::vector<std::string>& arguments);

/// A program that comes with Windows, by its path under the system folder. It is never looked up
/// in the search path, whose first folders a user or another program may be able to write to.
/// Empty, which starts nothing, when the system does not name its folder.
std::string system_program(const std::filesystem::path& path_in_system_folder);

/// Makes `system_program` look in this folder instead, until it is given an empty one. Only tests
/// call it, to put their stand-ins in the place of the system's programs.
void set_system_folder_for_testing(std::filesystem::path folder);

/// Windows PowerShell running the script, with no profile, prompt or window.
CommandLine powershell_command(std::string script);

struct ProcessOutput {
  unsigned long exit_code;
  std::string text;
};

struct RunOptions {
  /// After this the child and whatever it started are ended, and the run fails.
  std::chrono::milliseconds time_limit;
  /// Called with the child's id after it has been created and before it runs.
  std::function<void(ProcessId)> before_it_runs;
};

/// Runs a child without window or input to its end, and collects its standard output.
Result<ProcessOutput> run_process(const CommandLine& command, const RunOptions& options);

}  // namespace tovali::platform
