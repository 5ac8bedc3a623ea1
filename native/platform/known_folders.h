#pragma once

#include <filesystem>

#include "foundation/result.h"

namespace tovali::platform {

enum class KnownFolder { local_app_data, desktop, downloads, documents, pictures, music, videos };

/// Where the user's folder is; it need not exist.
Result<std::filesystem::path> known_folder(KnownFolder folder);

}  // namespace tovali::platform
