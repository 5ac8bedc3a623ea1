// What PowerShell and the installer are given. A stand-in takes their place and reports it.

#include <gmock/gmock.h>
#include <windows.h>
// These need windows.h first.
#include <shellapi.h>
#include <tlhelp32.h>

#include "foundation/text.h"
#include "platform/files.h"
#include "platform/installer.h"
#include "platform/synthesiser.h"
#include "platform/testing/eventually.h"
#include "platform/testing/real_desktop.h"
#include "platform/testing/stand_in.h"
#include "platform/testing/win32/system_stand_in.h"
#include "platform/win32/child_process.h"
#include "platform/win32/handles.h"
#include "platform/win32/other_windows.h"
#include "platform/win32/window_class.h"

namespace tovali::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

constexpr const char* kPowerShell = R"(WindowsPowerShell\v1.0\powershell.exe)";

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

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
  const auto arguments = powershell.received_arguments();
  ASSERT_FALSE(arguments.empty());
  const std::string& script = arguments.back();
  EXPECT_THAT(script, StartsWith("$windowMatch = 'a''; calc; \u2019\u2019 [v2].xlsx'\n"
                                 "$stemMatch = '\u201B\u201B'\n"));
  // A maximised window, as Word and Excel usually open, would shrink.
  EXPECT_THAT(script, HasSubstr("if ([Win32Focus]::IsIconic($window)) { "
                                "[void][Win32Focus]::ShowWindowAsync($window, $restore) }"));
  EXPECT_EQ(occurrences(script, "ShowWindowAsync("), 2) << "declared once and called once";

  powershell.will_print(" ");
  EXPECT_EQ(focus_window_by_title({"notes.txt"}), kNoMatch);
}

TEST(FocusScript, EndsAPowerShellThatIsHeldUp) {
  SystemStandIn powershell(kPowerShell);
  powershell.will_linger();
  const auto began = std::chrono::steady_clock::now();
  const auto status = focus_window_by_title({"notes.txt"}, 500ms);
  EXPECT_LT(std::chrono::steady_clock::now() - began, 10s);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "powershell.exe did not end within 0.5 s and was stopped");
  EXPECT_FALSE(is_process_running(powershell.started().process));
}

/// How often the process's first thread is suspended: 0 once it runs.
DWORD suspensions(ProcessId process) {
  const UniqueHandle threads = own_handle(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{.dwSize = sizeof(THREADENTRY32)};
  for (BOOL more = Thread32First(threads.get(), &entry); more;
       more = Thread32Next(threads.get(), &entry)) {
    if (entry.th32OwnerProcessID != process) continue;
    const UniqueHandle thread =
        own_handle(OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID));
    const DWORD count = SuspendThread(thread.get());
    ResumeThread(thread.get());
    return count;
  }
  return 0;
}

TEST(RunProcess, HandsOnTheChildBeforeItRunsAndReadsWhatItPrinted) {
  SystemStandIn program("tool.exe");
  program.will_print("done");
  ProcessId handed = 0;
  DWORD suspended = 0;
  const auto output = run_process({system_program("tool.exe"), {"a b"}},
                                  {.time_limit = 30s, .before_it_runs = [&](ProcessId child) {
                                     handed = child;
                                     suspended = suspensions(child);
                                   }});
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(output->exit_code, 0);
  EXPECT_EQ(trim_white_space(output->text), "done");
  EXPECT_EQ(handed, program.started().process);
  EXPECT_EQ(suspended, 1) << "the child must not run before it has been handed on";
}

/// A window of this process, brought in front of every other.
class WindowInFront {
 public:
  WindowInFront() {
    const WNDCLASSW window_class{.lpfnWndProc = DefWindowProcW,
                                 .hInstance = GetModuleHandleW(nullptr),
                                 .lpszClassName = L"TovaliTestInFront"};
    RegisterClassW(&window_class);
    window_.reset(CreateWindowExW(0, window_class.lpszClassName, L"In front",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, nullptr,
                                  nullptr, window_class.hInstance, nullptr));
    SetForegroundWindow(window_.get());
    EXPECT_TRUE(eventually([&] {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      return GetForegroundWindow() == window_.get();
    }));
  }

 private:
  UniqueWindow window_;
};

TEST(FocusScript, PassesOnTheForegroundBeforeItRunsOnlyWhileOurWindowIsInFront) {
  SystemStandIn powershell(kPowerShell);
  std::vector<std::pair<ProcessId, DWORD>> lent;
  struct Lending {
    explicit Lending(std::function<void(ProcessId)> allow) {
      set_foreground_lending_for_testing(std::move(allow));
    }
    ~Lending() { set_foreground_lending_for_testing({}); }
  } lending([&](ProcessId child) { lent.emplace_back(child, suspensions(child)); });

  {
    const auto other = open_other_program();
    EXPECT_EQ(focus_window_by_title({"notes.txt"}), kNoMatch);
    EXPECT_THAT(lent, IsEmpty()) << "a right that we do not have cannot be passed on";
  }
  const WindowInFront window;
  EXPECT_EQ(focus_window_by_title({"notes.txt"}), kNoMatch);
  EXPECT_THAT(lent, ElementsAre(Pair(powershell.started().process, 1)));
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

/// The program's arguments as Windows Installer passes LAUNCHAPPARGS on: a quoted property, in
/// which a doubled quotation mark stands for one, and then a command line.
std::vector<std::string> launch_arguments(const std::string& command_line) {
  constexpr std::string_view kProperty = "LAUNCHAPPARGS=\"";
  const std::size_t start = command_line.find(kProperty) + kProperty.size();
  std::string value;
  for (std::size_t index = start; index + 1 < command_line.size(); ++index) {
    value += command_line[index];
    if (command_line[index] == '"') ++index;
  }
  int count = 0;
  const LocalMemory<wchar_t*[]> wide(
      CommandLineToArgvW(to_wide("program " + value).c_str(), &count));
  std::vector<std::string> arguments;
  for (int index = 1; index < count; ++index) arguments.push_back(to_utf8(wide[index]));
  return arguments;
}

TEST(Installer, GivesAWindowsInstallerPackageToTheSystemsMsiexec) {
  SystemStandIn msiexec("msiexec.exe");
  const auto staged = stage_update(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "package");
  ASSERT_TRUE(staged) << staged.error();
  const std::vector<std::string> arguments{"--open", R"(C:\My "files"\)", "a b", ""};
  ASSERT_TRUE(launch_update(*staged, arguments));

  const std::string line = msiexec.started().command_line;
  ASSERT_THAT(line, HasSubstr("LAUNCHAPPARGS="));
  EXPECT_THAT(line, EndsWith(fmt::format(R"(msiexec.exe" /i "{}" /passive /promptrestart )"
                                         R"(AUTOLAUNCHAPP=True LAUNCHAPPARGS=)"
                                         R"("--open ""C:\My \""files\""\\"" ""a b"" """"")",
                                         path_to_utf8(staged->file))));
  EXPECT_THAT(launch_arguments(line), ElementsAreArray(arguments));
}

}  // namespace
}  // namespace tovali::platform
