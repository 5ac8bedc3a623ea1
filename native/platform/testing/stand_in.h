#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/temporary_folder.h"

namespace tovali::platform {

/// A copy of the stand-in program under another name, first in the search path while this lives.
class StandIn {
 public:
  explicit StandIn(std::string_view name);
  ~StandIn();

  const std::filesystem::path& file() const { return file_; }
  void will_print(const std::string& output);
  /// Waits until it has been started.
  std::vector<std::string> received_arguments();

 private:
  TemporaryFolder folder_;
  std::filesystem::path file_;
  std::string search_path_;
};

}  // namespace tovali::platform
