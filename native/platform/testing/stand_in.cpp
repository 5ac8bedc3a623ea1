#include "platform/testing/stand_in.h"

#include <gtest/gtest.h>

#include "foundation/json.h"
#include "platform/files.h"
#include "platform/testing/eventually.h"
#include "platform/this_process.h"

namespace tovali::platform {

namespace fs = std::filesystem;

StandIn::StandIn(const fs::path& path_in_folder, Unsearched)
    : file_(folder_.path() / path_in_folder) {
  const fs::path tests = executable_path().value();
  fs::create_directories(file_.parent_path());
  fs::copy_file(tests.parent_path() / fs::path("stand-in").concat(tests.extension().native()),
                file_);
  set_environment_variable("STAND_IN_REPORT", path_to_utf8(folder_.path() / "report"));
}

StandIn::StandIn(std::string_view name) : StandIn(path_from_utf8(name), Unsearched{}) {
  search_path_ = environment_variable("PATH").value_or("");
  const char* separator = system_name() == "windows" ? ";" : ":";
  set_environment_variable("PATH", path_to_utf8(folder_.path()) + separator + *search_path_);
}

StandIn::~StandIn() {
  if (search_path_) set_environment_variable("PATH", *search_path_);
  set_environment_variable("STAND_IN_LINGER", "");
}

void StandIn::will_print(const std::string& output) {
  set_environment_variable("STAND_IN_OUTPUT", output);
}

void StandIn::will_linger() { set_environment_variable("STAND_IN_LINGER", "1"); }

StandIn::Started StandIn::started() {
  Result<std::string> report;
  EXPECT_TRUE(
      eventually([&] { return (report = read_file(folder_.path() / "report")).has_value(); }));
  remove_entry(folder_.path() / "report");
  const Json started = Json::parse(report.value_or(R"({"arguments": [], "process": 0})"));
  return {started["arguments"], started.value("commandLine", ""), started["process"]};
}

}  // namespace tovali::platform
