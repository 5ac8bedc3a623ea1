/*
 * Checks the updater's diagnostic log through write_update_diag: the same lines have to reach
 * standard error and a file under LOCALAPPDATA. The test points that variable at a temporary
 * folder, captures standard error, and compares both copies before it takes the lines apart. A
 * second pass makes the file unwritable and expects the line on standard error still.
 */
#include "update/update_log.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "foundation/text.h"
#include "platform/files.h"
#include "platform/testing/temporary_folder.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(UpdateLog, WritesEachLineUnquotedToStandardErrorAndTheLogFile) {
  const platform::TemporaryFolder folder;
  const auto base = folder.path() / "Local App Data";
  // The log's path hangs on this variable, so it is set before the first write. Nothing here
  // creates the folder, which leaves that to the writer.
  platform::set_environment_variable("LOCALAPPDATA", platform::path_to_utf8(base));

  testing::internal::CaptureStderr();
  write_update_diag("cleanup_start");
  write_update_diag("webview2_release_timeout",
                    {{"waited_ms", 15004}, {"udf_free", false}, {"remaining_pids", ""}});
  write_update_diag("webview2_pids_snapshot", {{"udf", "C:\\Users\\A B\\tovali"}});
  const std::string printed = testing::internal::GetCapturedStderr();

  const auto log = platform::read_file(base / "TovaliUpdateDiag" / "tovali-update.log");
  ASSERT_TRUE(log) << log.error();
  EXPECT_EQ(printed, *log);
  const std::string pid = fmt::format(" pid={} event=", platform::current_process_id());
  std::vector<std::string> events;
  for (const std::string_view line : split(trim_white_space(*log), "\n")) {
    const std::size_t clock = std::strlen("[tovali-update] unix_ms=");
    const std::size_t rest = line.find(pid);
    EXPECT_TRUE(line.starts_with("[tovali-update] unix_ms=")) << line;
    // The bound has thirteen digits, so a clock in seconds, which has ten, would fail here.
    EXPECT_GT(std::stoll(std::string(line.substr(clock, rest - clock))), 1'700'000'000'000) << line;
    events.emplace_back(line.substr(rest + pid.size()));
  }
  EXPECT_THAT(events, ElementsAre("cleanup_start",
                                  "webview2_release_timeout waited_ms=15004 udf_free=false "
                                  "remaining_pids=",
                                  R"(webview2_pids_snapshot udf=C:\Users\A B\tovali)"));

  // A log that cannot be written leaves the line on standard error, and the caller none the wiser.
  platform::set_environment_variable("LOCALAPPDATA", platform::path_to_utf8(folder.path()));
  // A folder that already has the log's name makes opening it as a file fail.
  std::filesystem::create_directories(folder.path() / "TovaliUpdateDiag" / "tovali-update.log");
  testing::internal::CaptureStderr();
  write_update_diag("speech_cancel");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(" event=speech_cancel\n"));
}

}  // namespace
}  // namespace tovali
