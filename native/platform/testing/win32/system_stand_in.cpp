#include "platform/testing/win32/system_stand_in.h"

#include "platform/win32/child_process.h"

namespace tovali::platform {

SystemStandIn::SystemStandIn(const std::filesystem::path& path_in_system_folder)
    : StandIn(path_in_system_folder, Unsearched{}) {
  set_system_folder_for_testing(folder());
}

SystemStandIn::~SystemStandIn() { set_system_folder_for_testing({}); }

}  // namespace tovali::platform
