#include "platform/win32/webview2/environment.h"

#include "platform/this_process.h"

namespace tovali::platform {
namespace {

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

/// Passes browser switches to the runtime while it starts. They are withdrawn afterwards, since the
/// programs that we open for the learner inherit our environment and may host WebView2 too.
class BrowserSwitches {
 public:
  explicit BrowserSwitches(const std::string& switches) {
    set_environment_variable(kVariable, earlier_ ? *earlier_ + " " + switches : switches);
  }
  BrowserSwitches(const BrowserSwitches&) = delete;
  ~BrowserSwitches() {
    if (earlier_) {
      set_environment_variable(kVariable, *earlier_);
    } else {
      SetEnvironmentVariableA(kVariable, nullptr);
    }
  }

 private:
  static constexpr const char* kVariable = "WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS";
  std::optional<std::string> earlier_ = environment_variable(kVariable);
};

}  // namespace

Result<ComPtr<ICoreWebView2Environment>> create_webview2_environment(
    const std::filesystem::path& data_folder) {
  const auto create = load_loader();
  if (!create) return fail(create.error());

  // Sounds play without a gesture, and both pages keep time while another program covers them.
  const BrowserSwitches switches(
      "--autoplay-policy=no-user-gesture-required --disable-background-timer-throttling");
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
