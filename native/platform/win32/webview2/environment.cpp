#include "platform/win32/webview2/environment.h"

#include "platform/this_process.h"

namespace tovali::platform {
namespace {

constexpr const char* kSwitchesVariable = "WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS";
/// Sounds play without a gesture, and both pages keep time while another program covers them.
constexpr const char* kSwitches =
    "--autoplay-policy=no-user-gesture-required --disable-background-timer-throttling";

using CreateEnvironment =
    HRESULT WINAPI(PCWSTR runtime_folder, PCWSTR data_folder, void* options,
                   ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*);

Result<CreateEnvironment*> load_loader() {
  // Never the working directory or PATH, where anyone could have left a library of this name.
  const auto loader =
      LoadLibraryExW(L"WebView2Loader.dll", nullptr,
                     LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  const auto entry =
      loader ? GetProcAddress(loader, "CreateCoreWebView2EnvironmentWithOptions") : nullptr;
  if (!entry) return fail("WebView2Loader.dll could not be loaded: {}", error_text(GetLastError()));
  return reinterpret_cast<CreateEnvironment*>(reinterpret_cast<void*>(entry));
}

}  // namespace

BrowserSwitches::BrowserSwitches() : earlier_(environment_variable(kSwitchesVariable)) {
  set_environment_variable(kSwitchesVariable, earlier_ ? *earlier_ + " " + kSwitches : kSwitches);
}

BrowserSwitches::~BrowserSwitches() {
  if (earlier_) {
    set_environment_variable(kSwitchesVariable, *earlier_);
  } else {
    SetEnvironmentVariableA(kSwitchesVariable, nullptr);
  }
}

Result<ComPtr<ICoreWebView2Environment>> create_webview2_environment(
    const std::filesystem::path& data_folder) {
  const auto create = load_loader();
  if (!create) return fail(create.error());

  ComPtr<ICoreWebView2Environment> environment;
  const auto created = wait_for([&](auto report) {
    return (*create)(nullptr, data_folder.c_str(), nullptr,
                     TOVALI_HANDLER(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
                                    [&environment, report](HRESULT result, auto* value) {
                                      environment = value;
                                      report(result);
                                    }));
  });
  if (!created) return fail("the WebView2 runtime could not be started: {}", created.error());
  return environment;
}

}  // namespace tovali::platform
