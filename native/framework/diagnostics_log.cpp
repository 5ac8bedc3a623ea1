#include "framework/diagnostics_log.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>

#include "platform/files.h"
#include "platform/this_process.h"

namespace tovali {

std::string format_diag_fields(const DiagFields& fields) {
  std::string text;
  for (const auto& field : fields) text += fmt::format(" {}={}", field.key, field.value);
  return text;
}

std::int64_t now_unix_ms() {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return std::max<std::int64_t>(0, since_epoch.count());
}

void append_diagnostic_line(std::string_view folder, std::string_view file, std::string line) {
  static std::mutex log_lock;
  const std::scoped_lock lock(log_lock);

  std::error_code ignored;
  const auto local_app_data = platform::environment_variable("LOCALAPPDATA");
  const auto base = local_app_data ? platform::path_from_utf8(*local_app_data)
                                   : std::filesystem::temp_directory_path(ignored);
  std::filesystem::create_directories(base / folder, ignored);
  line += '\n';
  std::ofstream(base / folder / file, std::ios::app | std::ios::binary) << line;
}

}  // namespace tovali
