#pragma once

#include <string>
#include <string_view>

#include "foundation/result.h"

namespace tovali {

struct SpecialFolderCheck {
  bool exists;
  bool is_file;
  bool is_directory;
  std::string resolved_path;
};

/// The path comes from a course: it may use either separator, and must not leave the folder.
Result<SpecialFolderCheck> check_special_folder_path_exists(std::string_view special_folder,
                                                            std::string_view relative_path);

}  // namespace tovali
