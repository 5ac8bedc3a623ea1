#pragma once

#include <filesystem>

#include "platform/testing/stand_in.h"

namespace tovali::platform {

/// A stand-in in the place of a program that comes with Windows, at this path under the system
/// folder, while this lives.
class SystemStandIn final : public StandIn {
 public:
  explicit SystemStandIn(const std::filesystem::path& path_in_system_folder);
  ~SystemStandIn();
};

}  // namespace tovali::platform
