#include "platform/linux/child_process.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/linux/file_descriptor.h"

namespace tovali::platform {
namespace {

/// As a shell reports it.
constexpr int kExitCodeOfSignals = 128;

class SpawnedProcess final : public ChildProcess {
 public:
  explicit SpawnedProcess(pid_t id) : id_(id) {}

  std::optional<int> exit_code() override {
    int status = 0;
    if (!exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : kExitCodeOfSignals + WTERMSIG(status);
    }
    return exit_code_;
  }

  void terminate() override {
    // Once the exit has been collected, the id may belong to another process.
    if (!exit_code_) kill(id_, SIGKILL);
  }

 private:
  pid_t id_;
  std::optional<int> exit_code_;
};

}  // namespace

Result<std::unique_ptr<ChildProcess>> start_process(const CommandLine& command) {
  return start_process(command, "");
}

Result<std::unique_ptr<ChildProcess>> start_process(const CommandLine& command,
                                                    std::string_view input) {
  // A file in memory takes any amount of input at once, where a pipe would make us wait.
  const FileDescriptor input_file(memfd_create("input", MFD_CLOEXEC));
  if (!input_file ||
      (!input.empty() && pwrite(input_file.get(), input.data(), input.size(), 0) < 0)) {
    return fail(std::generic_category().message(errno));
  }

  std::vector<std::string> words = command.arguments;
  words.insert(words.begin(), command.program);
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_file.get(), STDIN_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t id = 0;
  const int error = posix_spawnp(&id, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return fail(std::generic_category().message(error));
  return std::make_unique<SpawnedProcess>(id);
}

}  // namespace tovali::platform
