#include "platform/this_process.h"

#include <windows.h>
// These need windows.h first.
#include <shellapi.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/console.h"
#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

/// The limit of both a long path and an environment variable.
constexpr DWORD kLongestText = 32768;

}  // namespace

std::string_view system_name() { return "windows"; }

std::uint32_t current_process_id() { return GetCurrentProcessId(); }

std::optional<std::filesystem::path> executable_path() {
  std::wstring path(kLongestText, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), path.size()));
  if (path.empty()) return std::nullopt;
  return path;
}

std::vector<std::string> process_arguments() {
  int count = 0;
  const LocalMemory<wchar_t*[]> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> arguments;
  for (int index = 0; index < count; ++index) arguments.push_back(to_utf8(wide[index]));
  return arguments;
}

std::optional<std::string> environment_variable(const std::string& name) {
  const auto wide_name = to_wide(name);
  std::wstring value(kLongestText, L'\0');
  SetLastError(ERROR_SUCCESS);
  const auto length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), value.size());
  if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
  value.resize(length);
  return to_utf8(value);
}

void set_environment_variable(const std::string& name, const std::string& value) {
  SetEnvironmentVariableW(to_wide(name).c_str(), to_wide(value).c_str());
}

Result<> set_app_user_model_id(const std::string& identifier) {
  return check(SetCurrentProcessExplicitAppUserModelID(to_wide(identifier).c_str()));
}

void exit_process(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

void restart_process() {
  const auto program = executable_path().value_or("");
  std::wstring command_line = GetCommandLineW();
  STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION process{};
  if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &process)) {
    exit_process(EXIT_SUCCESS);
  }
  log_line("[shell] restart failed: {}", error_text(GetLastError()));
  exit_process(EXIT_FAILURE);
}

}  // namespace tovali::platform
