#include "platform/files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <vector>

#include "platform/file_primitives.h"
#include "platform/this_process.h"

namespace tovali::platform {

namespace fs = std::filesystem;

Result<std::string> read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  std::array<char, 64 * 1024> block;
  while (file) {
    file.read(block.data(), block.size());
    bytes.append(block.data(), file.gcount());
  }
  if (!file.eof()) return fail(std::generic_category().message(errno));
  return bytes;
}

fs::path temporary_sibling(const fs::path& path) {
  // Seeded by the clock so that a sibling left by a crash is not met again under a reused id.
  static std::atomic<std::uint32_t> serial =
      std::chrono::system_clock::now().time_since_epoch().count();
  return path.parent_path() / fmt::format(".{:x}-{:x}", current_process_id(), serial++);
}

Result<> write_file_atomically(const fs::path& path, std::string_view bytes, FileAccess access) {
  const auto sibling = temporary_sibling(path);
  auto written =
      write_new_file(sibling, bytes, access).and_then([&] { return move_entry(sibling, path); });
  if (!written) remove_entry(sibling);
  return written;
}

// Not create_directories, which under MinGW walks a network path up to a root that is not there.
Result<> create_folder(const fs::path& path, bool with_parents) {
  std::error_code error;
  if (fs::is_directory(path, error)) return {};
  if (with_parents && path.has_relative_path()) {
    if (auto created = create_folder(path.parent_path(), true); !created) return created;
  }
  fs::create_directory(path, error);
  if (error) return fail(error.message());
  return {};
}

Result<> remove_tree(const fs::path& path) {
  if (is_real_folder(path)) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
      entries.push_back(entry->path());
    }
    if (error) return fail(error.message());
    for (const auto& entry : entries) {
      if (auto removed = remove_tree(entry); !removed) return removed;
    }
  }
  return remove_entry(path);
}

}  // namespace tovali::platform
