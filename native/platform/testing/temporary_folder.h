#pragma once

#include <filesystem>
#include <string_view>

namespace tovali::platform {

/// A new empty folder that is removed with its contents.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

  /// Creates the file with its parent folders and gives its full path.
  std::filesystem::path write(std::string_view relative_path, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tovali::platform
