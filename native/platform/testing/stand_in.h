#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/testing/temporary_folder.h"

namespace tovali::platform {

/// A copy of the stand-in program under another name, first in the search path while this lives.
class StandIn {
 public:
  explicit StandIn(std::string_view name);
  StandIn(const StandIn&) = delete;
  ~StandIn();

  const std::filesystem::path& file() const { return file_; }
  void will_print(const std::string& output);
  /// Makes it run for a minute, as if it were held up.
  void will_linger();

  struct Started {
    std::vector<std::string> arguments;
    /// The whole text it was started with, where the system hands one over (Windows).
    std::string command_line;
    ProcessId process;
  };
  /// Waits until it has been started.
  Started started();
  std::vector<std::string> received_arguments() { return started().arguments; }

 protected:
  /// At this path in a folder of its own, which is not in the search path.
  struct Unsearched {};
  StandIn(const std::filesystem::path& path_in_folder, Unsearched);
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
  std::filesystem::path file_;
  std::optional<std::string> search_path_;
};

}  // namespace tovali::platform
