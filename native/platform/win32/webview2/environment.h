#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/win32/webview2/api.h"

namespace tovali::platform {

/// Offers our browser switches to the runtime, which starts its browser only with the first view.
/// They are withdrawn afterwards, since the programs that we open for the learner inherit our
/// environment and may host WebView2 too.
class BrowserSwitches {
 public:
  BrowserSwitches();
  BrowserSwitches(const BrowserSwitches&) = delete;
  ~BrowserSwitches();

 private:
  std::optional<std::string> earlier_;
};

/// Loads the loader library from beside the program and starts the runtime on the folder. Views of
/// one environment share their storage.
Result<ComPtr<ICoreWebView2Environment>> create_webview2_environment(
    const std::filesystem::path& data_folder);

}  // namespace tovali::platform
