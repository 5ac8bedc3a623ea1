// What PowerShell and the installer are given. A stand-in takes their place and reports it.

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/installer.h"
#include "platform/other_windows.h"
#include "platform/synthesiser.h"
#include "platform/testing/stand_in.h"
#include "platform/testing/win32/system_stand_in.h"

namespace tovali::platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr const char* kPowerShell = R"(WindowsPowerShell\v1.0\powershell.exe)";

TEST(Synthesiser, GivesPowerShellTheTextAsOneLiteral) {
  SystemStandIn powershell(kPowerShell);
  ASSERT_TRUE(open_synthesiser()->start(R"(தமிழ் \" $(calc) "; & C:\)"));
  EXPECT_THAT(
      powershell.received_arguments(),
      ElementsAre("-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-WindowStyle",
                  "Hidden", "-Command", EndsWith(R"(.Speak('தமிழ் \" $(calc) "; & C:\'))")));
}

TEST(FocusScript, KeepsTheNameInsideItsLiteralAndAnswersWithTheLastLine) {
  SystemStandIn powershell(kPowerShell);
  powershell.will_print("a warning\n MATCHED_NOT_ACTIVATED \n\n");
  EXPECT_EQ(focus_window_by_title({"a'; calc; \u2019 [v2].xlsx", "\u201B"}), kMatchedNotActivated);
  EXPECT_THAT(powershell.received_arguments().back(),
              StartsWith("$windowMatch = 'a''; calc; \u2019\u2019 [v2].xlsx'\n"
                         "$stemMatch = '\u201B\u201B'\n"));

  powershell.will_print(" ");
  EXPECT_EQ(focus_window_by_title({"notes.txt"}), kNoMatch);
}

TEST(Installer, IsStartedWithItsSwitchesAndTheProgramsArguments) {
  StandIn installer("installer.exe");
  const auto staged = stage_update(read_file(installer.file()).value());
  ASSERT_TRUE(staged) << staged.error();
  EXPECT_TRUE(launch_update(*staged, {"--open", R"(C:\My "files"\)", ""}));
  EXPECT_THAT(installer.received_arguments(),
              ElementsAre("/P", "/R", "/UPDATE", "/ARGS", "--open", R"(C:\My "files"\)", ""));
  EXPECT_FALSE(stage_update("<html>"));
}

}  // namespace
}  // namespace tovali::platform
