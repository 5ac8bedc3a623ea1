#include "platform/testing/temporary_folder.h"

#include <random>

#include "platform/files.h"

namespace tovali::platform {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : path_(resolve_links(fs::temp_directory_path()).value() /
            fmt::format("tovali-test-{:x}", std::random_device()())) {
  fs::create_directory(path_);
}

TemporaryFolder::~TemporaryFolder() { remove_tree(path_); }

fs::path TemporaryFolder::write(std::string_view relative_path, std::string_view content) const {
  const auto file = normalise_path(path_ / path_from_utf8(relative_path));
  fs::create_directories(file.parent_path());
  if (const auto written = write_file_atomically(file, content); !written) {
    throw std::runtime_error(written.error());
  }
  return file;
}

}  // namespace tovali::platform
