#pragma once

#include <shlwapi.h>

#include "foundation/json.h"
#include "platform/win32/webview2/interfaces.h"
#include "platform/win32/wide_text.h"

namespace tovali::stand_in {

/// An object whose life the stand-in manages itself.
template <typename Interface>
struct Uncounted : Interface {
  HRESULT WINAPI QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG WINAPI AddRef() override { return 1; }
  ULONG WINAPI Release() override { return 1; }
};

/// Reads its values from the test's order and notes in `notes` what the program sets.
template <typename Interface>
struct Scripted : Uncounted<Interface> {
  Json order;
  Json notes = Json::object();

  HRESULT give(const char* key, LPWSTR* text) const {
    return SHStrDupW(platform::to_wide(order[key].get<std::string>()).c_str(), text);
  }

  template <typename Value>
  HRESULT give(const char* key, Value* value) const {
    *value = order[key].get<Value>();
    return S_OK;
  }

  HRESULT note(const char* key, Json value) {
    notes[key] = std::move(value);
    return S_OK;
  }
};

struct MessageArguments : Scripted<ICoreWebView2WebMessageReceivedEventArgs> {
  HRESULT WINAPI get_Source(LPWSTR* source) override { return give("url", source); }
  HRESULT WINAPI TryGetWebMessageAsString(LPWSTR* text) override { return give("text", text); }
};

struct Request : Scripted<ICoreWebView2WebResourceRequest> {
  HRESULT WINAPI get_Uri(LPWSTR* uri) override { return give("url", uri); }
};

using Response = Scripted<ICoreWebView2WebResourceResponse>;

struct ResourceArguments : Scripted<ICoreWebView2WebResourceRequestedEventArgs> {
  HRESULT WINAPI get_Request(ICoreWebView2WebResourceRequest** result) override {
    request.order = order;
    *result = &request;
    return S_OK;
  }
  HRESULT WINAPI put_Response(ICoreWebView2WebResourceResponse* response) override {
    notes = static_cast<Response*>(response)->notes;
    return S_OK;
  }
  Request request;
};

struct NavigationArguments : Scripted<ICoreWebView2NavigationStartingEventArgs> {
  HRESULT WINAPI get_Uri(LPWSTR* uri) override { return give("url", uri); }
  HRESULT WINAPI put_Cancel(BOOL value) override { return note("cancel", value != FALSE); }
};

struct NewWindowArguments : Scripted<ICoreWebView2NewWindowRequestedEventArgs> {
  HRESULT WINAPI get_Uri(LPWSTR* uri) override { return give("url", uri); }
  HRESULT WINAPI put_Handled(BOOL value) override { return note("handled", value != FALSE); }
};

struct PermissionArguments : Scripted<ICoreWebView2PermissionRequestedEventArgs> {
  HRESULT WINAPI get_Uri(LPWSTR* uri) override { return give("url", uri); }
  HRESULT WINAPI get_PermissionKind(COREWEBVIEW2_PERMISSION_KIND* kind) override {
    return give("kind", kind);
  }
  HRESULT WINAPI put_State(COREWEBVIEW2_PERMISSION_STATE state) override {
    return note("allowed", state == COREWEBVIEW2_PERMISSION_STATE_ALLOW);
  }
};

struct DownloadArguments : Scripted<ICoreWebView2DownloadStartingEventArgs> {
  HRESULT WINAPI put_Cancel(BOOL value) override { return note("cancel", value != FALSE); }
  HRESULT WINAPI get_ResultFilePath(LPWSTR* path) override { return give("path", path); }
  HRESULT WINAPI put_ResultFilePath(LPCWSTR path) override {
    return note("path", platform::to_utf8(path));
  }
  HRESULT WINAPI put_Handled(BOOL value) override { return note("handled", value != FALSE); }
};

struct KeyArguments : Scripted<ICoreWebView2AcceleratorKeyPressedEventArgs> {
  HRESULT WINAPI get_KeyEventKind(COREWEBVIEW2_KEY_EVENT_KIND* kind) override {
    return give("kind", kind);
  }
  HRESULT WINAPI get_VirtualKey(UINT* key) override { return give("key", key); }
  HRESULT WINAPI get_PhysicalKeyStatus(COREWEBVIEW2_PHYSICAL_KEY_STATUS* status) override {
    return give("wasKeyDown", &status->WasKeyDown);
  }
};

}  // namespace tovali::stand_in
