#include "platform/installer.h"

#include <fcntl.h>
#include <sys/file.h>

#include "platform/files.h"
#include "platform/linux/file_descriptor.h"
#include "platform/process.h"
#include "platform/this_process.h"

namespace tovali::platform {

namespace fs = std::filesystem;

/// The kernel keeps fifteen characters of "WebKitWebProcess".
std::string_view web_view_image_name() { return "webkitwebproces"; }

bool can_open_folder_exclusively(const fs::path& folder) {
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_CLOEXEC));
  return opened && flock(opened.get(), LOCK_EX | LOCK_NB) == 0;
}

Result<StagedUpdate> stage_update(std::string_view package) {
  const auto program = executable_path();
  if (!program) return fail("the program's own file cannot be found");
  // Complete and executable before it takes the name, so that a crash leaves one whole program.
  const fs::path sibling = temporary_sibling(*program);
  const auto replaced = write_file_atomically(sibling, package).and_then([&]() -> Result<> {
    std::error_code error;
    const fs::perms permissions = fs::status(*program, error).permissions();
    if (!error) fs::permissions(sibling, permissions, error);
    if (error) return fail(error.message());
    return move_entry(sibling, *program);
  });
  if (replaced) return StagedUpdate{.file = *program, .replaced_program = true};
  remove_entry(sibling);
  return fail(replaced.error());
}

Result<> launch_update(const StagedUpdate& update, const std::vector<std::string>& arguments) {
  return start_process({update.file, arguments}).map([](const auto&) {});
}

}  // namespace tovali::platform
