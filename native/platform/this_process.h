#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"

/// The running process itself. All text is UTF-8.
namespace tovali::platform {

/// "windows" or "linux".
std::string_view system_name();

std::uint32_t current_process_id();

/// The program's file as it was at start-up, even if an update has replaced it since.
std::optional<std::filesystem::path> executable_path();

/// The command line, the program path included.
std::vector<std::string> process_arguments();

std::optional<std::string> environment_variable(const std::string& name);
void set_environment_variable(const std::string& name, const std::string& value);

/// The name under which the desktop groups this process's windows.
Result<> set_app_user_model_id(const std::string& identifier);

/// Runs the work on a new thread with a stack of the given size and waits for it.
Result<> run_on_own_thread(const std::string& name, std::size_t stack_bytes,
                           std::function<void()> work);

/// Ends the process from any thread, without waiting for the others.
[[noreturn]] void exit_process(int status);

/// Starts the program again with the same arguments and ends this run.
[[noreturn]] void restart_process();

}  // namespace tovali::platform
