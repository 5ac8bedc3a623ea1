#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_primitives.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

Failure last_error() { return fail(std::generic_category().message(errno)); }

Result<> write_and_flush(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count = write(file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return last_error();
    if (count > 0) bytes.remove_prefix(count);
  }
  if (fsync(file) != 0) return last_error();
  return {};
}

}  // namespace

fs::path path_from_utf8(std::string_view text) { return text; }

std::string path_to_utf8(const fs::path& path) { return path.string(); }

bool is_full_path(const fs::path& path) { return path.is_absolute(); }

std::optional<fs::path> path_root(const fs::path& path) {
  if (!is_full_path(path)) return std::nullopt;
  return "/";
}

fs::path normalise_path(const fs::path& path) { return path.lexically_normal(); }

Result<fs::path> resolve_links(const fs::path& path) {
  // Normalising first matters: "missing/../link" would otherwise come back with its link intact.
  std::error_code error;
  auto resolved = fs::weakly_canonical(normalise_path(path), error);
  if (error) return fail(error.message());
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool is_same_file_name(const fs::path& left, const fs::path& right) { return left == right; }

Result<> write_new_file(const fs::path& path, std::string_view bytes, FileAccess access) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        access == FileAccess::owner_only ? 0600 : 0666);
  if (file < 0) return last_error();
  auto written = write_and_flush(file, bytes);
  close(file);
  return written;
}

bool is_real_folder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(fs::symlink_status(path, ignored));
}

Result<> move_entry(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return last_error();
  return {};
}

Result<> remove_entry(const fs::path& path) {
  if (std::remove(path.c_str()) != 0) return last_error();
  return {};
}

}  // namespace tovali::platform
