#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/result.h"

namespace tovali::platform {

using ProcessId = std::uint32_t;

/// No shell stands between these and the program.
struct CommandLine {
  /// A full path, or a name to look up in the executable search path.
  std::string program;
  std::vector<std::string> arguments;
};

/// Destroying it lets go of the process without ending it.
class ChildProcess {
 public:
  virtual ~ChildProcess() = default;

  /// Nothing while the process runs. Does not wait.
  virtual std::optional<int> exit_code() = 0;
  virtual void terminate() = 0;
};

/// The child has no console window and shares our standard output and error.
Result<std::unique_ptr<ChildProcess>> start_process(const CommandLine& command);

struct ProcessEntry {
  ProcessId id;
  ProcessId parent_id;
  std::string image_name;
};

/// Empty when the system's list cannot be read.
std::vector<ProcessEntry> list_processes();

/// A process that we may not inspect counts as exited.
bool is_process_running(ProcessId id);

}  // namespace tovali::platform
