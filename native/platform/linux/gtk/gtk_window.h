#pragma once

#include "platform/linux/gtk/webkit_context.h"

namespace tovali::platform {

std::unique_ptr<Window> create_gtk_window(WebKitWebContext* context, const WindowConfig& config,
                                          const StartPage& page, WindowListener& listener);

}  // namespace tovali::platform
