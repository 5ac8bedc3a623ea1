#pragma once

#include "platform/win32/webview2/api.h"
#include "platform/window_system.h"

namespace tovali::platform {

Result<std::unique_ptr<Window>> create_top_level_window(ICoreWebView2Environment* environment,
                                                        const WindowConfig& config,
                                                        const StartPage& page,
                                                        WindowListener& listener);

}  // namespace tovali::platform
