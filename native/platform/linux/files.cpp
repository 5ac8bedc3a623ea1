#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/file_primitives.h"
#include "platform/linux/file_descriptor.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

Failure last_error() { return fail(std::generic_category().message(errno)); }

Result<> write_all(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count = write(file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return last_error();
    if (count > 0) bytes.remove_prefix(count);
  }
  return {};
}

Result<> write_and_flush(int file, std::string_view bytes) {
  if (auto written = write_all(file, bytes); !written) return written;
  if (fsync(file) != 0) return last_error();
  return {};
}

tl::unexpected<AppendFailure> append_failure(std::string reason) {
  return tl::unexpected(AppendFailure{.reason = std::move(reason)});
}

tl::unexpected<AppendFailure> append_failure_of_errno() {
  return append_failure(std::generic_category().message(errno));
}

tl::unexpected<AppendFailure> refusal(const fs::path& path, std::string_view what) {
  return tl::unexpected(
      AppendFailure{.refused = true, .reason = fmt::format("{} {}", path.string(), what)});
}

/// Why an entry that could not be opened is refused: it is a link, or another user's, whose rights
/// may be what kept it shut. Nothing for an ordinary failure.
std::optional<tl::unexpected<AppendFailure>> refusal_of_unopened(int folder, const char* name,
                                                                 const fs::path& shown) {
  struct stat entry;
  if (fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (S_ISLNK(entry.st_mode)) return refusal(shown, "is a link");
  if (entry.st_uid != geteuid()) return refusal(shown, "belongs to another user");
  return std::nullopt;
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

tl::expected<void, AppendFailure> append_to_private_file(const fs::path& folder,
                                                         const fs::path& name,
                                                         std::string_view bytes) {
  if (auto parents = create_folder(folder.parent_path(), true); !parents) {
    return append_failure(parents.error());
  }
  // Owner-only from the start: in a shared place another user could enter it before a later change.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return append_failure_of_errno();
  const FileDescriptor directory(
      open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!directory) {
    const int error = errno;
    if (auto refused = refusal_of_unopened(AT_FDCWD, folder.c_str(), folder)) return *refused;
    return append_failure(std::generic_category().message(error));
  }
  struct stat entry;
  if (fstat(directory.get(), &entry) != 0) return append_failure_of_errno();
  if (entry.st_uid != geteuid()) return refusal(folder, "belongs to another user");
  // Earlier versions left the folder open to everyone.
  if ((entry.st_mode & 077) != 0 && fchmod(directory.get(), 0700) != 0) {
    return append_failure_of_errno();
  }

  // Not blocking keeps a planted pipe from holding the writer up.
  const FileDescriptor file(
      openat(directory.get(), name.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
  if (!file) {
    const int error = errno;
    if (auto refused = refusal_of_unopened(directory.get(), name.c_str(), folder / name)) {
      return *refused;
    }
    return append_failure(std::generic_category().message(error));
  }
  if (fstat(file.get(), &entry) != 0) return append_failure_of_errno();
  if (entry.st_uid != geteuid()) return refusal(folder / name, "belongs to another user");
  if (!S_ISREG(entry.st_mode)) {
    return append_failure(fmt::format("{} is not a file", (folder / name).string()));
  }
  if (auto written = write_all(file.get(), bytes); !written) return append_failure(written.error());
  return {};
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
