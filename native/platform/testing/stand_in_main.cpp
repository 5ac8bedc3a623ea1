// Takes the place of PowerShell, an installer or a web view, according to the name it is copied to.

#include <chrono>
#include <thread>

#include "foundation/console.h"
#include "foundation/json.h"
#include "platform/files.h"
#include "platform/this_process.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/wide_text.h"
#endif

int main() {
  using namespace tovali;
  using namespace tovali::platform;

  auto arguments = process_arguments();
  arguments.erase(arguments.begin());
  if (const auto report = environment_variable("STAND_IN_REPORT")) {
    Json started{{"arguments", arguments}, {"process", current_process_id()}};
#ifdef _WIN32
    started["commandLine"] = to_utf8(GetCommandLineW());
#endif
    write_file_atomically(path_from_utf8(*report), to_json_text(started));
  }
  if (const auto output = environment_variable("STAND_IN_OUTPUT")) print_line("{}", *output);
  if (arguments == std::vector<std::string>{"--linger"} ||
      environment_variable("STAND_IN_LINGER") == "1") {
    std::this_thread::sleep_for(std::chrono::minutes(1));
  }
}
