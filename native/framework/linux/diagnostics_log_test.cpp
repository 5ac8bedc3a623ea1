/*
 * Checks on a real file system where diagnostic lines land, with which permissions, and when they
 * are refused. A fixture points the environment at a fresh temporary folder and puts it back
 * afterwards. The refusal tests plant links or files of another user there, then look at both the
 * message on standard error and the files. Two tests need root and are skipped without it.
 */
#include "framework/diagnostics_log.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/testing/temporary_folder.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The logs of a system without LOCALAPPDATA, in a temporary folder of their own.
class LogsInTemporaryFolder {
 public:
  LogsInTemporaryFolder() {
    // Without this variable append_diagnostic_line falls back to temp_directory_path, which reads
    // TMPDIR.
    unsetenv("LOCALAPPDATA");
    setenv("TMPDIR", temporary_.path().c_str(), 1);
  }
  // A copy would restore the environment a second time.
  LogsInTemporaryFolder(const LogsInTemporaryFolder&) = delete;
  ~LogsInTemporaryFolder() {
    // The destructor's body runs before the members go, so TMPDIR is restored before the temporary
    // folder is destroyed.
    restore("LOCALAPPDATA", local_app_data_);
    restore("TMPDIR", temporary_folder_);
  }

  const fs::path& temporary() const { return temporary_.path(); }
  fs::path folder() const { return temporary() / "Diag"; }
  fs::path log() const { return folder() / "diag.log"; }

  /// Gives what was printed on standard error.
  static std::string append(const std::string& line) {
    testing::internal::CaptureStderr();
    append_diagnostic_line("Diag", "diag.log", line);
    return testing::internal::GetCapturedStderr();
  }

 private:
  // Copies the text, because a later setenv may invalidate the pointer. An unset variable stays
  // distinct from an empty one, so that restore can unset it again.
  static std::optional<std::string> saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  // Members are initialised before the constructor's body runs, so both variables are saved before
  // it changes them.
  const std::optional<std::string> local_app_data_ = saved("LOCALAPPDATA");
  const std::optional<std::string> temporary_folder_ = saved("TMPDIR");
  const platform::TemporaryFolder temporary_;
};

/// As in chmod, such as 0700.
int mode_of(const fs::path& path) {
  // Does not follow a link, and masks away the bits above 0777.
  return static_cast<int>(fs::symlink_status(path).permissions() & fs::perms::all);
}

// A file that is missing or cannot be read gives "none", which differs from the "" of an empty
// one.
std::string content_of(const fs::path& path) { return platform::read_file(path).value_or("none"); }

void plant_file(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

TEST(DiagnosticLog, GoesToAnOwnerOnlyFolderInTheTemporaryFolder) {
  // The second round starts with a folder that others may read, which the first append must narrow
  // to 0700.
  for (const bool left_open_by_earlier_version : {false, true}) {
    const LogsInTemporaryFolder logs;
    if (left_open_by_earlier_version) {
      fs::create_directory(logs.folder());
      // Set explicitly, since the mode from create_directory depends on the umask.
      fs::permissions(logs.folder(), fs::perms(0755));
    }

    EXPECT_EQ(logs.append("one"), "");
    EXPECT_EQ(logs.append("two"), "");

    EXPECT_EQ(content_of(logs.log()), "one\ntwo\n");
    EXPECT_EQ(mode_of(logs.folder()), 0700);
    EXPECT_EQ(mode_of(logs.log()), 0600);
  }
}

TEST(DiagnosticLog, NeverWritesThroughALinkAndSaysSoOnce) {
  struct Plant {
    const char* link;
    const char* points_to;
    /// What the line would have reached, and what it holds beforehand (none: it is missing).
    const char* reached;
    std::optional<std::string> content;
  };
  for (const auto& [link, points_to, reached, content] : {
           // The link stands in for the folder, then for the log with an existing target, then for
           // the log with a missing target, which an ordinary open for appending would create.
           Plant{"Diag", "theirs", "theirs/diag.log", std::nullopt},
           Plant{"Diag/diag.log", "theirs/diag.log", "theirs/diag.log", "theirs\n"},
           Plant{"Diag/diag.log", "theirs/new.log", "theirs/new.log", std::nullopt},
       }) {
    SCOPED_TRACE(link);
    const LogsInTemporaryFolder logs;
    fs::create_directory(logs.temporary() / "theirs");
    if (content) plant_file(logs.temporary() / reached, *content);
    // For "Diag" the parent is the temporary folder, which exists already; for "Diag/diag.log"
    // this makes the real folder around the link.
    fs::create_directories((logs.temporary() / link).parent_path());
    fs::create_symlink(logs.temporary() / points_to, logs.temporary() / link);

    // The message names the log first and then the link, which is the folder in the first case and
    // the log itself in the others. Each round has a new temporary folder and so a new log path,
    // which is why the refusal is reported again.
    EXPECT_THAT(logs.append("one"),
                HasSubstr(fmt::format("Not writing the diagnostic log {}: {} is a link",
                                      logs.log().string(), (logs.temporary() / link).string())));
    EXPECT_EQ(logs.append("two"), "");

    EXPECT_EQ(content_of(logs.temporary() / reached), content.value_or("none"));
  }
}

constexpr uid_t kNobody = 65534;

TEST(DiagnosticLog, RefusesAFolderOrFileOfAnotherUser) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "Only root can give a folder to another user, which this test needs to check "
                    "that a log in such a folder is refused";
  }
  // First the folder belongs to the other user, then only the log inside a folder of our own.
  for (const bool file_only : {false, true}) {
    const LogsInTemporaryFolder logs;
    fs::create_directory(logs.folder());
    fs::permissions(logs.folder(), fs::perms::all);
    const fs::path planted = file_only ? logs.log() : logs.folder();
    if (file_only) plant_file(logs.log(), "");
    // Root could write there all the same, so nothing written means that it was refused.
    ASSERT_EQ(chown(planted.c_str(), kNobody, kNobody), 0);

    EXPECT_THAT(logs.append("one"), HasSubstr(planted.string() + " belongs to another user"));

    // The planted log must still be empty, and in the other round no log may have appeared.
    EXPECT_EQ(content_of(logs.log()), file_only ? "" : "none");
  }
}

TEST(DiagnosticLog, RefusesAFolderOfAnotherUserThatItCannotOpen) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "Only root can run a process as another user, which this test needs to check "
                    "that a log in a folder shut to that user is refused";
  }
  const LogsInTemporaryFolder logs;
  // The other user must be able to reach the log folder but not open it, so the outer folder is
  // 0755 and the inner one 0700.
  fs::permissions(logs.temporary(), fs::perms(0755));
  fs::create_directory(logs.folder());
  fs::permissions(logs.folder(), fs::perms(0700));

  // Not through the diagnostic log: capturing standard error needs a file that this user cannot
  // write in the temporary folder.
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the process has given up root, it may no longer change it.
    const bool is_other_user = setgid(kNobody) == 0 && setuid(kNobody) == 0;
    const auto appended = platform::append_to_private_file(logs.folder(), "diag.log", "one\n");
    const bool refused =
        !appended && appended.error().refused &&
        appended.error().reason == logs.folder().string() + " belongs to another user";
    // _exit skips destructors and exit handlers, so the child does not remove the parent's
    // temporary folder. The result travels in the exit status, since a failed expectation in the
    // child would not reach the parent.
    _exit(is_other_user && refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused as another user's";
}

}  // namespace
}  // namespace tovali
