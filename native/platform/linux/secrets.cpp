#include "platform/secrets.h"

#include "platform/files.h"

namespace tovali::platform {

Result<> write_secret_file(const std::filesystem::path& path, std::string_view content) {
  return write_file_atomically(path, content, FileAccess::owner_only);
}

Result<std::string> read_secret_file(const std::filesystem::path& path) { return read_file(path); }

}  // namespace tovali::platform
