#include "platform/testing/stand_in.h"

#include <gtest/gtest.h>

#include "foundation/json.h"
#include "platform/files.h"
#include "platform/testing/eventually.h"
#include "platform/this_process.h"

namespace tovali::platform {

namespace fs = std::filesystem;

StandIn::StandIn(std::string_view name)
    : file_(folder_.path() / name), search_path_(environment_variable("PATH").value_or("")) {
  const fs::path tests = executable_path().value();
  fs::copy_file(tests.parent_path() / fs::path("stand-in").concat(tests.extension().native()),
                file_);
  const char* separator = system_name() == "windows" ? ";" : ":";
  set_environment_variable("PATH", path_to_utf8(folder_.path()) + separator + search_path_);
  set_environment_variable("STAND_IN_REPORT", path_to_utf8(folder_.path() / "report"));
}

StandIn::~StandIn() { set_environment_variable("PATH", search_path_); }

void StandIn::will_print(const std::string& output) {
  set_environment_variable("STAND_IN_OUTPUT", output);
}

std::vector<std::string> StandIn::received_arguments() {
  Result<std::string> report;
  EXPECT_TRUE(
      eventually([&] { return (report = read_file(folder_.path() / "report")).has_value(); }));
  remove_entry(folder_.path() / "report");
  return Json::parse(report.value_or("[]"));
}

}  // namespace tovali::platform
