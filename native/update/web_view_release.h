#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/result.h"
#include "platform/clock.h"
#include "platform/process.h"

namespace tovali {

using ProcessIds = std::vector<platform::ProcessId>;

/// The ascending ids of the root's descendants, at any depth, that have the image name.
ProcessIds descendant_pids(const std::vector<platform::ProcessEntry>& processes,
                           platform::ProcessId root, std::string_view image_name);

/// The web view outlives its windows for a moment, and holds files that an installer replaces.
class WebViewRelease {
 public:
  /// Notes the web view's processes, so it has to be made while the windows still exist.
  explicit WebViewRelease(Result<std::filesystem::path> data_folder);

  /// Waits up to 15 seconds until they have exited and the data folder is free.
  Result<> wait(platform::Clock& clock) const;

 private:
  std::string data_folder_text() const;

  Result<std::filesystem::path> data_folder_;
  ProcessIds tracked_;
};

}  // namespace tovali
