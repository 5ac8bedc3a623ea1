#include "platform/this_process.h"

#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "foundation/console.h"

namespace tovali::platform {
namespace {

// Read before main: once an update has replaced the file, the link ends in " (deleted)".
const std::filesystem::path kExecutable = [] {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored);
}();

}  // namespace

std::string_view system_name() { return "linux"; }

std::uint32_t current_process_id() { return getpid(); }

std::optional<std::filesystem::path> executable_path() {
  if (kExecutable.empty()) return std::nullopt;
  return kExecutable;
}

std::vector<std::string> process_arguments() {
  std::ifstream command_line("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  for (std::string argument; std::getline(command_line, argument, '\0');) {
    arguments.push_back(argument);
  }
  return arguments;
}

std::optional<std::string> environment_variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return value;
}

void set_environment_variable(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

Result<> set_app_user_model_id(const std::string& identifier) {
  g_set_prgname(identifier.c_str());
  return {};
}

void exit_process(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

void restart_process() {
  auto arguments = process_arguments();
  std::vector<char*> pointers;
  for (auto& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::fflush(nullptr);
  execv(kExecutable.c_str(), pointers.data());
  log_line("[shell] restart failed: {}", std::generic_category().message(errno));
  exit_process(EXIT_FAILURE);
}

}  // namespace tovali::platform
