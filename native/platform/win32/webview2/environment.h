#pragma once

#include <filesystem>

#include "platform/win32/webview2/api.h"

namespace tovali::platform {

/// Loads the loader library from beside the program and starts the runtime on the folder. Views of
/// one environment share their storage.
Result<ComPtr<ICoreWebView2Environment>> create_webview2_environment(
    const std::filesystem::path& data_folder);

}  // namespace tovali::platform
