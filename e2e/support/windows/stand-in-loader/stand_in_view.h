#pragma once

#include <map>

#include "event_arguments.h"

namespace tovali::stand_in {

/// A web view that draws nothing: it notes what the program sets and raises the events that the
/// test orders.
class View final : public Scripted<ICoreWebView2Controller2>,
                   Uncounted<ICoreWebView2_4>,
                   Uncounted<ICoreWebView2Settings> {
 public:
  View(int number, HWND parent) : number_(number), parent_(parent) {}

  Json carry_out(const Json& order);

 private:
  using Token = EventRegistrationToken;

  HRESULT WINAPI QueryInterface(REFIID id, void** object) override;

  HRESULT WINAPI put_IsVisible(BOOL value) override { return note("viewVisible", value != FALSE); }
  HRESULT WINAPI put_Bounds(RECT area) override {
    return note("viewSize", {area.right, area.bottom});
  }
  HRESULT WINAPI MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON) override {
    return note("gotFocus", true);
  }
  HRESULT WINAPI NotifyParentWindowPositionChanged() override { return S_OK; }
  HRESULT WINAPI Close() override { return note("closed", true); }
  HRESULT WINAPI put_DefaultBackgroundColor(COREWEBVIEW2_COLOR color) override {
    return note("backgroundAlpha", color.A);
  }
  HRESULT WINAPI get_CoreWebView2(ICoreWebView2** view) override {
    *view = this;
    return S_OK;
  }

  HRESULT WINAPI get_Settings(ICoreWebView2Settings** settings) override {
    *settings = this;
    return S_OK;
  }
  HRESULT WINAPI put_IsStatusBarEnabled(BOOL) override { return S_OK; }
  HRESULT WINAPI put_AreDevToolsEnabled(BOOL value) override {
    return note("devTools", value != FALSE);
  }
  HRESULT WINAPI put_IsZoomControlEnabled(BOOL value) override {
    return note("zoomKeys", value != FALSE);
  }

  HRESULT WINAPI Navigate(LPCWSTR uri) override { return note("url", platform::to_utf8(uri)); }
  HRESULT WINAPI AddWebResourceRequestedFilter(LPCWSTR uri,
                                               COREWEBVIEW2_WEB_RESOURCE_CONTEXT) override {
    return note("servedAddresses", platform::to_utf8(uri));
  }
  HRESULT WINAPI AddScriptToExecuteOnDocumentCreated(
      LPCWSTR script,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) override;
  HRESULT WINAPI PostWebMessageAsString(LPCWSTR message) override;

  HRESULT WINAPI add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* handler,
                                           Token*) override {
    return subscribe<KeyArguments>("key", handler);
  }
  HRESULT WINAPI add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                        Token*) override {
    return subscribe<NavigationArguments>("navigation", handler);
  }
  HRESULT WINAPI add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* handler,
                                         Token*) override {
    return subscribe<PermissionArguments>("permission", handler);
  }
  HRESULT WINAPI add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* handler,
                                        Token*) override {
    return subscribe<MessageArguments>("message", handler);
  }
  HRESULT WINAPI add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
                                        Token*) override {
    return subscribe<NewWindowArguments>("newWindow", handler);
  }
  HRESULT WINAPI add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
                                          Token*) override {
    return subscribe<ResourceArguments>("resource", handler);
  }
  HRESULT WINAPI add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* handler,
                                      Token*) override {
    return subscribe<DownloadArguments>("download", handler);
  }

  template <typename Arguments>
  HRESULT subscribe(const char* event, auto* handler) {
    handler->AddRef();
    events_[event] = [this, handler](const Json& order) {
      Arguments arguments;
      arguments.order = order;
      handler->Invoke(this, &arguments);
      return arguments.notes;
    };
    return S_OK;
  }

  Json describe() const;

  int number_;
  HWND parent_;
  std::map<std::string, std::function<Json(const Json&)>> events_;
};

}  // namespace tovali::stand_in
