#include "platform/win32/child_process.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <mutex>
#include <thread>

#include "platform/this_process.h"
#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {
namespace {

constexpr DWORD kLongestPath = 32768;

class Win32Process final : public ChildProcess {
 public:
  explicit Win32Process(UniqueHandle process) : process_(std::move(process)) {}

  std::optional<int> exit_code() override {
    DWORD code = 0;
    if (WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) return std::nullopt;
    GetExitCodeProcess(process_.get(), &code);
    return static_cast<int>(code);
  }

  void terminate() override { TerminateProcess(process_.get(), 1); }

 private:
  UniqueHandle process_;
};

/// Backslashes are plain, except before a quotation mark, where each pair stands for one.
std::string quoted_argument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
    return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '"') quoted.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  return quoted.append(backslashes, '\\') + '"';
}

/// Left to itself, CreateProcessW would also try the working folder, where anything may lie.
Result<std::wstring> find_in_search_path(const std::string& program) {
  const std::wstring folders = to_wide(environment_variable("PATH").value_or(""));
  std::wstring path(kLongestPath, L'\0');
  const DWORD length = SearchPathW(folders.c_str(), to_wide(program).c_str(), L".exe", kLongestPath,
                                   path.data(), nullptr);
  if (length == 0) return last_error();
  path.resize(length);
  return path;
}

UniqueHandle inheritable_copy(HANDLE handle) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                  DUPLICATE_SAME_ACCESS);
  return own_handle(copy);
}

/// Lets a child inherit the given handles and no others: a pipe or file of another thread would
/// otherwise stay open for as long as that child lives.
class InheritedHandles {
 public:
  explicit InheritedHandles(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
    std::erase(handles_, nullptr);
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    InitializeProcThreadAttributeList(attributes(), 1, 0, &size);
    if (empty()) return;
    UpdateProcThreadAttribute(attributes(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                              handles_.size() * sizeof(HANDLE), nullptr, nullptr);
  }
  InheritedHandles(const InheritedHandles&) = delete;
  InheritedHandles& operator=(const InheritedHandles&) = delete;
  ~InheritedHandles() { DeleteProcThreadAttributeList(attributes()); }

  bool empty() const { return handles_.empty(); }
  LPPROC_THREAD_ATTRIBUTE_LIST attributes() {
    return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
  }

 private:
  std::vector<HANDLE> handles_;
  std::vector<std::byte> storage_;
};

struct CreatedProcess {
  UniqueHandle process;
  UniqueHandle main_thread;
  ProcessId id;
};

Result<CreatedProcess> create_process(const CommandLine& command, HANDLE input, HANDLE output,
                                      HANDLE errors, DWORD flags) {
  if (command.program.empty()) return fail("no program is named");
  const auto path = find_in_search_path(command.program);
  if (!path) return fail(path.error());
  std::wstring line =
      to_wide(quoted_argument(command.program) + " " + join_arguments(command.arguments));
  if (line.find(L'\0') != std::wstring::npos) return fail("an argument holds a NUL character");

  const std::array streams{inheritable_copy(input), inheritable_copy(output),
                           inheritable_copy(errors)};
  InheritedHandles inherited({streams[0].get(), streams[1].get(), streams[2].get()});
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = inherited.empty() ? 0 : STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = streams[0].get();
  startup.StartupInfo.hStdOutput = streams[1].get();
  startup.StartupInfo.hStdError = streams[2].get();
  startup.lpAttributeList = inherited.attributes();
  PROCESS_INFORMATION created{};
  if (CreateProcessW(path->c_str(), line.data(), nullptr, nullptr, !inherited.empty(),
                     CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT | flags, nullptr, nullptr,
                     &startup.StartupInfo, &created) == FALSE) {
    return last_error();
  }
  return CreatedProcess{own_handle(created.hProcess), own_handle(created.hThread),
                        created.dwProcessId};
}

/// A job that ends its processes when it is closed, so that nothing the child started outlives it.
Result<UniqueHandle> create_job() {
  UniqueHandle job = own_handle(CreateJobObjectW(nullptr, nullptr));
  if (!job) return last_error();
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                               sizeof limits)) {
    return last_error();
  }
  return job;
}

std::string seconds_text(std::chrono::milliseconds duration) {
  return fmt::format("{:g} s", std::chrono::duration<double>(duration).count());
}

std::mutex system_folder_mutex;
std::filesystem::path system_folder_for_testing;

std::filesystem::path system_folder() {
  {
    const std::scoped_lock lock(system_folder_mutex);
    if (!system_folder_for_testing.empty()) return system_folder_for_testing;
  }
  std::wstring folder(kLongestPath, L'\0');
  const UINT length = GetSystemDirectoryW(folder.data(), kLongestPath);
  if (length == 0 || length >= kLongestPath) return {};
  folder.resize(length);
  return folder;
}

std::string read_to_end(HANDLE pipe) {
  std::string text;
  std::array<char, 4096> buffer{};
  DWORD size = 0;
  while (ReadFile(pipe, buffer.data(), buffer.size(), &size, nullptr) != FALSE) {
    text.append(buffer.data(), size);
  }
  return text;
}

}  // namespace

std::string join_arguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += quoted_argument(argument);
  }
  return line;
}

std::string system_program(const std::filesystem::path& path_in_system_folder) {
  const std::filesystem::path folder = system_folder();
  return folder.empty() ? "" : to_utf8((folder / path_in_system_folder).native());
}

void set_system_folder_for_testing(std::filesystem::path folder) {
  const std::scoped_lock lock(system_folder_mutex);
  system_folder_for_testing = std::move(folder);
}

CommandLine powershell_command(std::string script) {
  return {system_program(R"(WindowsPowerShell\v1.0\powershell.exe)"),
          {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-WindowStyle", "Hidden",
           "-Command", std::move(script)}};
}

Result<std::unique_ptr<ChildProcess>> start_process(const CommandLine& command) {
  auto created = create_process(command, GetStdHandle(STD_INPUT_HANDLE),
                                GetStdHandle(STD_OUTPUT_HANDLE), GetStdHandle(STD_ERROR_HANDLE), 0);
  if (!created) return fail(created.error());
  return std::make_unique<Win32Process>(std::move(created->process));
}

Result<ProcessOutput> run_process(const CommandLine& command, const RunOptions& options) {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (CreatePipe(&read_end, &write_end, nullptr, 0) == FALSE) return last_error();
  const UniqueHandle reader = own_handle(read_end);
  UniqueHandle writer = own_handle(write_end);
  const UniqueHandle nothing = own_handle(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                      OPEN_EXISTING, 0, nullptr));
  auto job = create_job();
  if (!job) return fail(job.error());
  // Suspended, so that it is in the job before it can start anything else.
  auto created =
      create_process(command, nothing.get(), writer.get(), nothing.get(), CREATE_SUSPENDED);
  if (!created) return fail(created.error());
  writer.reset();  // The pipe ends when its last writer has gone.
  if (!AssignProcessToJobObject(job->get(), created->process.get())) {
    const auto failure = last_error();
    TerminateProcess(created->process.get(), 1);
    return failure;
  }
  if (options.before_it_runs) options.before_it_runs(created->id);
  ResumeThread(created->main_thread.get());

  // Read while waiting, or a child that fills the pipe would wait for us.
  std::string text;
  std::thread reading([&] { text = read_to_end(reader.get()); });
  const DWORD waited =
      WaitForSingleObject(created->process.get(), static_cast<DWORD>(options.time_limit.count()));
  const DWORD wait_error = GetLastError();
  // Whatever the child started goes with it, and with them the last writers of the pipe.
  TerminateJobObject(job->get(), 1);
  reading.join();

  if (waited == WAIT_TIMEOUT) {
    // Termination only begins above; this lets it finish.
    WaitForSingleObject(created->process.get(), INFINITE);
    const std::string name = command.program.substr(command.program.find_last_of("\\/") + 1);
    return fail("{} did not end within {} and was stopped", name, seconds_text(options.time_limit));
  }
  ProcessOutput output{0, std::move(text)};
  if (waited != WAIT_OBJECT_0) return fail(error_text(wait_error));
  if (GetExitCodeProcess(created->process.get(), &output.exit_code) == FALSE) return last_error();
  return output;
}

}  // namespace tovali::platform
