// Stands in for WebView2Loader.dll and the runtime behind it, neither of which exists under Wine.

#include <deque>

#include "platform/this_process.h"
#include "stand_in_view.h"
#include "test_line.h"

namespace tovali::stand_in {
namespace {

template <typename Value>
HRESULT complete_later(auto* handler, Value* value) {
  handler->AddRef();
  run_later([handler, value] {
    handler->Invoke(S_OK, value);
    handler->Release();
  });
  return S_OK;
}

std::string read_all(IStream* stream) {
  std::string bytes;
  char block[4096];
  for (ULONG count = 0; stream && SUCCEEDED(stream->Read(block, sizeof block, &count)) && count;) {
    bytes.append(block, count);
  }
  return bytes;
}

struct Environment : Uncounted<ICoreWebView2Environment> {
  HRESULT WINAPI CreateCoreWebView2Controller(
      HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override {
    return complete_later(handler, &views.emplace_back(views.size(), parent));
  }

  HRESULT WINAPI CreateWebResourceResponse(IStream* content, int status, LPCWSTR, LPCWSTR headers,
                                           ICoreWebView2WebResourceResponse** result) override {
    response.notes = {
        {"status", status}, {"headers", platform::to_utf8(headers)}, {"body", read_all(content)}};
    *result = &response;
    return S_OK;
  }

  std::deque<View> views;
  Response response;
};

Environment environment;

Json carry_out(const Json& order) {
  const auto number = order["view"].get<std::size_t>();
  return number < environment.views.size() ? environment.views[number].carry_out(order) : Json();
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI CreateCoreWebView2EnvironmentWithOptions(
    PCWSTR, PCWSTR data_folder, void*,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
  // Without a test, this is what the real loader answers when no runtime is installed.
  if (!connect_to_test(carry_out)) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  tell_test(
      {{"started",
        {{"dataFolder", platform::to_utf8(data_folder)},
         {"switches", platform::environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS")},
         {"arguments", platform::process_arguments()}}}});
  return complete_later(handler, &environment);
}

}  // namespace tovali::stand_in
