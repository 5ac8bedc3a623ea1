#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/process.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

/// Nothing for what is not a process, and for one that has exited and waits to be collected.
std::optional<ProcessEntry> read_running_process(const fs::path& folder) {
  // "id (name) state parent ...", where the name may hold anything, brackets included.
  std::string stat;
  std::getline(std::ifstream(folder / "stat"), stat, '\0');
  const std::size_t name_start = stat.find('(');
  const std::size_t name_end = stat.rfind(')');
  if (name_start == std::string::npos || name_end == std::string::npos) return std::nullopt;

  ProcessEntry entry{0, 0, stat.substr(name_start + 1, name_end - name_start - 1)};
  char state = 0;
  std::istringstream(stat) >> entry.id;
  std::istringstream(stat.substr(name_end + 1)) >> state >> entry.parent_id;
  if (state == 'Z' || state == 'X') return std::nullopt;
  return entry;
}

}  // namespace

std::vector<ProcessEntry> list_processes() {
  std::vector<ProcessEntry> processes;
  std::error_code error;
  for (fs::directory_iterator folder("/proc", error), end; folder != end; folder.increment(error)) {
    const auto entry = read_running_process(folder->path());
    if (entry && folder->path().filename() == std::to_string(entry->id))
      processes.push_back(*entry);
  }
  return processes;
}

bool is_process_running(ProcessId id) {
  return read_running_process(fs::path("/proc") / std::to_string(id)).has_value();
}

}  // namespace tovali::platform
