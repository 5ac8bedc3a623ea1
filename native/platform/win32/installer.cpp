#include "platform/installer.h"

#include <windows.h>
// This needs windows.h first.
#include <shellapi.h>

#include "platform/files.h"
#include "platform/this_process.h"
#include "platform/win32/child_process.h"
#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExecutableMark = "MZ";
constexpr std::string_view kWindowsInstallerMark = "\xD0\xCF\x11\xE0";

/// Unlike CreateProcessW, the shell can ask for elevation when the installer needs it.
Result<> open_with_shell(const fs::path& program, const std::string& parameters) {
  const ComApartment apartment;
  const std::wstring wide_parameters = to_wide(parameters);
  SHELLEXECUTEINFOW request{
      .cbSize = sizeof(SHELLEXECUTEINFOW),
      .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
      .lpVerb = L"open",
      .lpFile = program.c_str(),
      .lpParameters = wide_parameters.c_str(),
      .nShow = SW_SHOW,
  };
  if (!ShellExecuteExW(&request)) return last_error();
  return {};
}

/// Windows Installer has its own quoting: a quotation mark inside a value is doubled.
std::string quoted_property(const std::string& value) {
  std::string quoted = "\"";
  for (const char c : value) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

}  // namespace

std::string_view web_view_image_name() { return "msedgewebview2.exe"; }

bool can_open_folder_exclusively(const fs::path& folder) {
  return own_handle(CreateFileW(folder.c_str(), FILE_GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr)) != nullptr;
}

Result<StagedUpdate> stage_update(std::string_view package) {
  const bool is_msi = package.starts_with(kWindowsInstallerMark);
  if (!is_msi && !package.starts_with(kExecutableMark)) return fail("the package is no installer");
  // An installer loads libraries from its own folder, so it gets one with nothing else in it.
  std::error_code error;
  const fs::path folder =
      fs::temp_directory_path(error) /
      fmt::format("Tovali-update-{}-{}", current_process_id(), GetTickCount64());
  if (error) return fail(error.message());
  if (!CreateDirectoryW(folder.c_str(), nullptr)) return last_error();
  const fs::path file = folder / (is_msi ? "Tovali-setup.msi" : "Tovali-setup.exe");
  return write_file_atomically(file, package).map([&] { return StagedUpdate{file}; });
}

Result<> launch_update(const StagedUpdate& update, const std::vector<std::string>& arguments) {
  if (update.file.extension() != ".msi") {
    return open_with_shell(update.file, "/P /R /UPDATE /ARGS " + join_arguments(arguments));
  }
  const std::string installer = system_program("msiexec.exe");
  if (installer.empty()) return fail("the system folder is unknown");
  return open_with_shell(
      path_from_utf8(installer),
      fmt::format(R"(/i "{}" /passive /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS={})",
                  path_to_utf8(update.file), quoted_property(join_arguments(arguments))));
}

}  // namespace tovali::platform
