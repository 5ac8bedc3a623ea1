#pragma once

#include <filesystem>

#include "foundation/result.h"

namespace tovali {

/// Sets the variables of a file of name=value lines, except those that are set already. A file with
/// a malformed line sets nothing.
Result<> load_environment_file(const std::filesystem::path& file);

}  // namespace tovali
