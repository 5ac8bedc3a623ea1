#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>

#include "platform/linux/gtk/gobject.h"
#include "platform/window_system.h"

namespace tovali::platform {

inline constexpr std::string_view kWebKitOrigin = "tovali://localhost";

/// What the web views share: the storage, the scheme of our own pages and downloads.
Owned<WebKitWebContext> create_web_context(const std::filesystem::path& data_folder);

/// Tells the context whom to ask about this view's requests; null once there is nobody.
void set_view_listener(WebKitWebView* view, WindowListener* listener);

}  // namespace tovali::platform
