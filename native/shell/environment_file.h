#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/result.h"

namespace tovali {

/// Sets the variables of a file of name=value lines, except those that are set already. A file with
/// a malformed line sets nothing.
Result<> load_environment_file(const std::filesystem::path& file);

/// The desktop session's type as XDG_SESSION_TYPE gives it, or "unknown" when that is not set or
/// is not text.
std::string session_type();

/// For the session types "wayland" and "x11", exactly so written, loads ".env.wayland" or
/// ".env.x11" from the folder, which is the working directory unless given; for any other type,
/// nothing.
Result<> load_session_environment(std::string_view session_type,
                                  const std::filesystem::path& folder = {});

}  // namespace tovali
