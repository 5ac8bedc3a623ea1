#pragma once

#include <string>
#include <string_view>

#include "foundation/result.h"
#include "framework/app_paths.h"

namespace tovali {

/// Saves the body of a GET under the local data folder or Downloads. A web page is refused with
/// "NOT_A_DIRECT_FILE". Whatever fails, an earlier file at the destination stays as it was.
Result<> download_file(const std::string& url, std::string_view dest_path, const AppPaths& paths);

}  // namespace tovali
