#include "platform/win32/other_windows.h"

#include <fmt/format.h>
#include <windows.h>

#include <functional>
#include <mutex>

#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/single_quotes.h"
#include "platform/win32/child_process.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {
namespace {

/// Follows the lines that set its inputs. Titles are searched with IndexOf, because -like would
/// take the brackets in "Budget [v2].xlsx" for a pattern.
constexpr const char* kFocusScript = R"ps(
Add-Type -TypeDefinition '
using System;
using System.Runtime.InteropServices;
public static class Win32Focus {
  [DllImport("user32.dll")] public static extern bool SetForegroundWindow(IntPtr window);
  [DllImport("user32.dll")] public static extern bool ShowWindowAsync(IntPtr window, int command);
  [DllImport("user32.dll")] public static extern bool IsIconic(IntPtr window);
}'

# Restoring a maximised window would shrink it, so only a minimised one is restored.
function Activate-ProcessWindow($process) {
  if ($null -eq $process -or $process.MainWindowHandle -eq [IntPtr]::Zero) { return $false }
  $window = $process.MainWindowHandle
  $restore = 9
  if ([Win32Focus]::IsIconic($window)) { [void][Win32Focus]::ShowWindowAsync($window, $restore) }
  return [Win32Focus]::SetForegroundWindow($window)
}

function Find-MatchingWindow {
  $candidates = @(Get-Process -ErrorAction SilentlyContinue | Where-Object {
    $_.Id -ne $excludePid -and $_.MainWindowHandle -ne [IntPtr]::Zero -and
      -not [string]::IsNullOrWhiteSpace($_.MainWindowTitle)
  })
  foreach ($text in $windowMatch, $stemMatch) {
    if ($text.Length -eq 0) { continue }
    foreach ($candidate in $candidates) {
      if ($candidate.MainWindowTitle.IndexOf($text, [StringComparison]::OrdinalIgnoreCase) -ge 0) {
        return $candidate
      }
    }
  }
  return $null
}

$matched = $false
$activated = $false
for ($attempt = 0; $attempt -lt $attempts; $attempt++) {
  $process = Find-MatchingWindow
  if ($null -ne $process) {
    $matched = $true
    $activated = Activate-ProcessWindow $process
    if ($activated) { break }
  }
  Start-Sleep -Milliseconds $pauseMs
}

if ($activated) { 'MATCHED_ACTIVATED' } elseif ($matched) { 'MATCHED_NOT_ACTIVATED' } else { 'FAILED' }
)ps";

std::string focus_script(const TitleSearch& search) {
  return fmt::format(
      "$windowMatch = {}\n$stemMatch = {}\n$excludePid = {}\n$attempts = {}\n$pauseMs = {}\n{}",
      single_quoted_literal(search.name), single_quoted_literal(search.stem), current_process_id(),
      kFocusAttempts, kFocusPauseMs, kFocusScript);
}

std::string exit_code_text(unsigned long code) {
  return static_cast<long>(code) < 0 ? fmt::format("{:#x}", code) : std::to_string(code);
}

class Win32Foreground final : public Foreground {
 public:
  ProcessId owner() override {
    DWORD id = 0;
    if (HWND window = GetForegroundWindow()) GetWindowThreadProcessId(window, &id);
    return id;
  }
};

std::mutex lending_mutex;
std::function<void(ProcessId)> lending_for_testing;

void allow_set_foreground(ProcessId child) {
  {
    const std::scoped_lock lock(lending_mutex);
    if (lending_for_testing) return lending_for_testing(child);
  }
  AllowSetForegroundWindow(child);
}

/// Windows lets a process take the foreground only under its rules, which a child meets only when
/// we pass on our right, and we have that only while our own window is in front.
void lend_foreground(ProcessId child) {
  if (Win32Foreground().is_self()) allow_set_foreground(child);
}

}  // namespace

std::unique_ptr<Foreground> open_foreground() { return std::make_unique<Win32Foreground>(); }

void set_foreground_lending_for_testing(std::function<void(ProcessId)> allow) {
  const std::scoped_lock lock(lending_mutex);
  lending_for_testing = std::move(allow);
}

Result<std::string> focus_window_by_title(const TitleSearch& search) {
  return focus_window_by_title(search, kFocusTimeLimit);
}

Result<std::string> focus_window_by_title(const TitleSearch& search,
                                          std::chrono::milliseconds time_limit) {
  const auto output = run_process(powershell_command(focus_script(search)),
                                  {.time_limit = time_limit, .before_it_runs = lend_foreground});
  if (!output) return fail(output.error());
  if (output->exit_code != 0) {
    log_line("focus_opened_file: focus command returned non-zero status: exit code: {}",
             exit_code_text(output->exit_code));
  }
  const std::string valid_text = to_utf8(to_wide(output->text));
  const std::string_view last_line =
      trim_white_space(split(trim_white_space(valid_text), "\n").back());
  return std::string(last_line.empty() ? kNoMatch : last_line);
}

}  // namespace tovali::platform
