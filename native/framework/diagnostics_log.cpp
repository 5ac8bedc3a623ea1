/*
 * Formats diagnostic fields and appends lines to log files in a private folder. One lock covers
 * all logs, so lines from several threads are written one after another. It also guards the record
 * of refused logs, which lasts as long as the process.
 */
#include "framework/diagnostics_log.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>

#include "foundation/console.h"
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
  // A clock set before 1970 gives a negative count, which becomes 0.
  return std::max<std::int64_t>(0, since_epoch.count());
}

void append_diagnostic_line(std::string_view folder, std::string_view file, std::string line) {
  static std::mutex log_lock;
  // Holds full paths, so the same file name in another folder is reported separately. Inserting a
  // path again gives false, which silences later refusals.
  static std::set<std::filesystem::path> refused_logs;
  const std::scoped_lock lock(log_lock);

  std::error_code ignored;
  const auto local_app_data = platform::environment_variable("LOCALAPPDATA");
  const auto base = local_app_data ? platform::path_from_utf8(*local_app_data)
                                   : std::filesystem::temp_directory_path(ignored);
  const auto path = base / platform::path_from_utf8(folder);
  const auto name = platform::path_from_utf8(file);
  // Added first, so that the text and its line feed go out in one append.
  line += '\n';
  const auto appended = platform::append_to_private_file(path, name, line);
  // Other failures pass in silence; a refusal may mean that someone is after the log.
  if (!appended && appended.error().refused && refused_logs.insert(path / name).second) {
    log_line("Not writing the diagnostic log {}: {}", platform::path_to_utf8(path / name),
             appended.error().reason);
  }
}

}  // namespace tovali
