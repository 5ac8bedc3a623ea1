#pragma once

// Our own declarations of the part of WebView2 that we call, under the SDK's names, for builds that
// do not have the SDK's header. COM calls a method by its position, so the order matters and a
// method that we do not call still takes up its slot. An interface ends with the last one we need.

#include <eventtoken.h>
#include <objidl.h>
#include <windows.h>

#define SLOT(name) \
  virtual HRESULT WINAPI name() { return E_NOTIMPL; }
#define EVENT_SLOTS(name) SLOT(add_##name) SLOT(remove_##name)

enum COREWEBVIEW2_KEY_EVENT_KIND {
  COREWEBVIEW2_KEY_EVENT_KIND_KEY_DOWN,
  COREWEBVIEW2_KEY_EVENT_KIND_KEY_UP,
  COREWEBVIEW2_KEY_EVENT_KIND_SYSTEM_KEY_DOWN,
  COREWEBVIEW2_KEY_EVENT_KIND_SYSTEM_KEY_UP
};
enum COREWEBVIEW2_MOVE_FOCUS_REASON : int { COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC = 0 };
enum COREWEBVIEW2_PERMISSION_KIND : int { COREWEBVIEW2_PERMISSION_KIND_MICROPHONE = 1 };
enum COREWEBVIEW2_PERMISSION_STATE : int {
  COREWEBVIEW2_PERMISSION_STATE_ALLOW = 1,
  COREWEBVIEW2_PERMISSION_STATE_DENY = 2
};
enum COREWEBVIEW2_WEB_RESOURCE_CONTEXT : int { COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL = 0 };

struct COREWEBVIEW2_COLOR {
  BYTE A, R, G, B;
};

struct COREWEBVIEW2_PHYSICAL_KEY_STATUS {
  UINT32 RepeatCount, ScanCode;
  BOOL IsExtendedKey, IsMenuKeyDown, WasKeyDown, IsKeyReleased;
};

struct ICoreWebView2;
struct ICoreWebView2Controller;
struct ICoreWebView2Environment;

struct ICoreWebView2Settings : IUnknown {
  SLOT(get_IsScriptEnabled);
  SLOT(put_IsScriptEnabled);
  SLOT(get_IsWebMessageEnabled);
  SLOT(put_IsWebMessageEnabled);
  SLOT(get_AreDefaultScriptDialogsEnabled);
  SLOT(put_AreDefaultScriptDialogsEnabled);
  SLOT(get_IsStatusBarEnabled);
  virtual HRESULT WINAPI put_IsStatusBarEnabled(BOOL value) = 0;
  SLOT(get_AreDevToolsEnabled);
  virtual HRESULT WINAPI put_AreDevToolsEnabled(BOOL value) = 0;
  SLOT(get_AreDefaultContextMenusEnabled);
  SLOT(put_AreDefaultContextMenusEnabled);
  SLOT(get_AreHostObjectsAllowed);
  SLOT(put_AreHostObjectsAllowed);
  SLOT(get_IsZoomControlEnabled);
  virtual HRESULT WINAPI put_IsZoomControlEnabled(BOOL value) = 0;
};

struct ICoreWebView2WebMessageReceivedEventArgs : IUnknown {
  virtual HRESULT WINAPI get_Source(LPWSTR* source) = 0;
  SLOT(get_WebMessageAsJson);
  virtual HRESULT WINAPI TryGetWebMessageAsString(LPWSTR* message) = 0;
};

struct ICoreWebView2WebResourceRequest : IUnknown {
  virtual HRESULT WINAPI get_Uri(LPWSTR* uri) = 0;
};

struct ICoreWebView2WebResourceResponse : IUnknown {};

struct ICoreWebView2WebResourceRequestedEventArgs : IUnknown {
  virtual HRESULT WINAPI get_Request(ICoreWebView2WebResourceRequest** request) = 0;
  SLOT(get_Response);
  virtual HRESULT WINAPI put_Response(ICoreWebView2WebResourceResponse* response) = 0;
};

struct ICoreWebView2NavigationStartingEventArgs : IUnknown {
  virtual HRESULT WINAPI get_Uri(LPWSTR* uri) = 0;
  SLOT(get_IsUserInitiated);
  SLOT(get_IsRedirected);
  SLOT(get_RequestHeaders);
  SLOT(get_Cancel);
  virtual HRESULT WINAPI put_Cancel(BOOL value) = 0;
};

struct ICoreWebView2NewWindowRequestedEventArgs : IUnknown {
  virtual HRESULT WINAPI get_Uri(LPWSTR* uri) = 0;
  SLOT(put_NewWindow);
  SLOT(get_NewWindow);
  virtual HRESULT WINAPI put_Handled(BOOL value) = 0;
};

struct ICoreWebView2PermissionRequestedEventArgs : IUnknown {
  virtual HRESULT WINAPI get_Uri(LPWSTR* uri) = 0;
  virtual HRESULT WINAPI get_PermissionKind(COREWEBVIEW2_PERMISSION_KIND* kind) = 0;
  SLOT(get_IsUserInitiated);
  SLOT(get_State);
  virtual HRESULT WINAPI put_State(COREWEBVIEW2_PERMISSION_STATE state) = 0;
};

struct ICoreWebView2DownloadStartingEventArgs : IUnknown {
  SLOT(get_DownloadOperation);
  SLOT(get_Cancel);
  virtual HRESULT WINAPI put_Cancel(BOOL value) = 0;
  virtual HRESULT WINAPI get_ResultFilePath(LPWSTR* path) = 0;
  virtual HRESULT WINAPI put_ResultFilePath(LPCWSTR path) = 0;
  SLOT(get_Handled);
  virtual HRESULT WINAPI put_Handled(BOOL value) = 0;
};

struct ICoreWebView2AcceleratorKeyPressedEventArgs : IUnknown {
  virtual HRESULT WINAPI get_KeyEventKind(COREWEBVIEW2_KEY_EVENT_KIND* kind) = 0;
  virtual HRESULT WINAPI get_VirtualKey(UINT* key) = 0;
  SLOT(get_KeyEventLParam);
  virtual HRESULT WINAPI get_PhysicalKeyStatus(COREWEBVIEW2_PHYSICAL_KEY_STATUS* status) = 0;
};

template <typename First, typename Second>
struct WebView2Handler : IUnknown {
  virtual HRESULT WINAPI Invoke(First, Second) = 0;
};

using ICoreWebView2WebMessageReceivedEventHandler =
    WebView2Handler<ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs*>;
using ICoreWebView2WebResourceRequestedEventHandler =
    WebView2Handler<ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs*>;
using ICoreWebView2NavigationStartingEventHandler =
    WebView2Handler<ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs*>;
using ICoreWebView2NewWindowRequestedEventHandler =
    WebView2Handler<ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs*>;
using ICoreWebView2PermissionRequestedEventHandler =
    WebView2Handler<ICoreWebView2*, ICoreWebView2PermissionRequestedEventArgs*>;
using ICoreWebView2DownloadStartingEventHandler =
    WebView2Handler<ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs*>;
using ICoreWebView2AcceleratorKeyPressedEventHandler =
    WebView2Handler<ICoreWebView2Controller*, ICoreWebView2AcceleratorKeyPressedEventArgs*>;
using ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler =
    WebView2Handler<HRESULT, LPCWSTR>;
using ICoreWebView2CreateCoreWebView2ControllerCompletedHandler =
    WebView2Handler<HRESULT, ICoreWebView2Controller*>;
using ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler =
    WebView2Handler<HRESULT, ICoreWebView2Environment*>;

struct ICoreWebView2 : IUnknown {
  virtual HRESULT WINAPI get_Settings(ICoreWebView2Settings** settings) = 0;
  SLOT(get_Source);
  virtual HRESULT WINAPI Navigate(LPCWSTR uri) = 0;
  SLOT(NavigateToString);
  virtual HRESULT WINAPI add_NavigationStarting(
      ICoreWebView2NavigationStartingEventHandler* handler, EventRegistrationToken* token) = 0;
  SLOT(remove_NavigationStarting);
  EVENT_SLOTS(ContentLoading);
  EVENT_SLOTS(SourceChanged);
  EVENT_SLOTS(HistoryChanged);
  EVENT_SLOTS(NavigationCompleted);
  EVENT_SLOTS(FrameNavigationStarting);
  EVENT_SLOTS(FrameNavigationCompleted);
  EVENT_SLOTS(ScriptDialogOpening);
  virtual HRESULT WINAPI add_PermissionRequested(
      ICoreWebView2PermissionRequestedEventHandler* handler, EventRegistrationToken* token) = 0;
  SLOT(remove_PermissionRequested);
  EVENT_SLOTS(ProcessFailed);
  virtual HRESULT WINAPI AddScriptToExecuteOnDocumentCreated(
      LPCWSTR script,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) = 0;
  SLOT(RemoveScriptToExecuteOnDocumentCreated);
  SLOT(ExecuteScript);
  SLOT(CapturePreview);
  SLOT(Reload);
  SLOT(PostWebMessageAsJson);
  virtual HRESULT WINAPI PostWebMessageAsString(LPCWSTR message) = 0;
  virtual HRESULT WINAPI add_WebMessageReceived(
      ICoreWebView2WebMessageReceivedEventHandler* handler, EventRegistrationToken* token) = 0;
  SLOT(remove_WebMessageReceived);
  SLOT(CallDevToolsProtocolMethod);
  SLOT(get_BrowserProcessId);
  SLOT(get_CanGoBack);
  SLOT(get_CanGoForward);
  SLOT(GoBack);
  SLOT(GoForward);
  SLOT(GetDevToolsProtocolEventReceiver);
  SLOT(Stop);
  virtual HRESULT WINAPI add_NewWindowRequested(
      ICoreWebView2NewWindowRequestedEventHandler* handler, EventRegistrationToken* token) = 0;
  SLOT(remove_NewWindowRequested);
  EVENT_SLOTS(DocumentTitleChanged);
  SLOT(get_DocumentTitle);
  SLOT(AddHostObjectToScript);
  SLOT(RemoveHostObjectFromScript);
  SLOT(OpenDevToolsWindow);
  EVENT_SLOTS(ContainsFullScreenElementChanged);
  SLOT(get_ContainsFullScreenElement);
  virtual HRESULT WINAPI add_WebResourceRequested(
      ICoreWebView2WebResourceRequestedEventHandler* handler, EventRegistrationToken* token) = 0;
  SLOT(remove_WebResourceRequested);
  virtual HRESULT WINAPI
  AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) = 0;
  SLOT(RemoveWebResourceRequestedFilter);
  EVENT_SLOTS(WindowCloseRequested);
};

struct ICoreWebView2_2 : ICoreWebView2 {
  EVENT_SLOTS(WebResourceResponseReceived);
  SLOT(NavigateWithWebResourceRequest);
  EVENT_SLOTS(DOMContentLoaded);
  SLOT(get_CookieManager);
  SLOT(get_Environment);
};

struct ICoreWebView2_3 : ICoreWebView2_2 {
  SLOT(TrySuspend);
  SLOT(Resume);
  SLOT(get_IsSuspended);
  SLOT(SetVirtualHostNameToFolderMapping);
  SLOT(ClearVirtualHostNameToFolderMapping);
};

struct ICoreWebView2_4 : ICoreWebView2_3 {
  EVENT_SLOTS(FrameCreated);
  virtual HRESULT WINAPI add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* handler,
                                              EventRegistrationToken* token) = 0;
};

struct ICoreWebView2Controller : IUnknown {
  SLOT(get_IsVisible);
  virtual HRESULT WINAPI put_IsVisible(BOOL value) = 0;
  SLOT(get_Bounds);
  virtual HRESULT WINAPI put_Bounds(RECT bounds) = 0;
  SLOT(get_ZoomFactor);
  SLOT(put_ZoomFactor);
  EVENT_SLOTS(ZoomFactorChanged);
  SLOT(SetBoundsAndZoomFactor);
  virtual HRESULT WINAPI MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON reason) = 0;
  EVENT_SLOTS(MoveFocusRequested);
  EVENT_SLOTS(GotFocus);
  EVENT_SLOTS(LostFocus);
  virtual HRESULT WINAPI add_AcceleratorKeyPressed(
      ICoreWebView2AcceleratorKeyPressedEventHandler* handler, EventRegistrationToken* token) = 0;
  SLOT(remove_AcceleratorKeyPressed);
  SLOT(get_ParentWindow);
  SLOT(put_ParentWindow);
  virtual HRESULT WINAPI NotifyParentWindowPositionChanged() = 0;
  virtual HRESULT WINAPI Close() = 0;
  virtual HRESULT WINAPI get_CoreWebView2(ICoreWebView2** view) = 0;
};

struct ICoreWebView2Controller2 : ICoreWebView2Controller {
  SLOT(get_DefaultBackgroundColor);
  virtual HRESULT WINAPI put_DefaultBackgroundColor(COREWEBVIEW2_COLOR color) = 0;
};

struct ICoreWebView2Environment : IUnknown {
  virtual HRESULT WINAPI CreateCoreWebView2Controller(
      HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) = 0;
  virtual HRESULT WINAPI CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason,
                                                   LPCWSTR headers,
                                                   ICoreWebView2WebResourceResponse** response) = 0;
};

#undef EVENT_SLOTS
#undef SLOT

inline constexpr IID IID_ICoreWebView2_4 = {
    0x20d02d59, 0x6df2, 0x42dc, {0xbd, 0x06, 0xf9, 0x8a, 0x69, 0x4b, 0x13, 0x02}};
inline constexpr IID IID_ICoreWebView2Controller2 = {
    0xc979903e, 0xd4ca, 0x4228, {0x92, 0xeb, 0x47, 0xee, 0x3f, 0xa9, 0x6e, 0xab}};
inline constexpr IID IID_ICoreWebView2WebMessageReceivedEventHandler = {
    0x57213f19, 0x00e6, 0x49fa, {0x8e, 0x07, 0x89, 0x8e, 0xa0, 0x1e, 0xcb, 0xd2}};
inline constexpr IID IID_ICoreWebView2WebResourceRequestedEventHandler = {
    0xab00b74c, 0x15f1, 0x4646, {0x80, 0xe8, 0xe7, 0x63, 0x41, 0xd2, 0x5d, 0x71}};
inline constexpr IID IID_ICoreWebView2NavigationStartingEventHandler = {
    0x9adbe429, 0xf36d, 0x432b, {0x9d, 0xdc, 0xf8, 0x88, 0x1f, 0xbd, 0x76, 0xe3}};
inline constexpr IID IID_ICoreWebView2NewWindowRequestedEventHandler = {
    0xd4c185fe, 0xc81c, 0x4989, {0x97, 0xaf, 0x2d, 0x3f, 0xa7, 0xab, 0x56, 0x51}};
inline constexpr IID IID_ICoreWebView2PermissionRequestedEventHandler = {
    0x15e1c6a3, 0xc72a, 0x4df3, {0x91, 0xd7, 0xd0, 0x97, 0xfb, 0xec, 0x6b, 0xfd}};
inline constexpr IID IID_ICoreWebView2DownloadStartingEventHandler = {
    0xefedc989, 0xc396, 0x41ca, {0x83, 0xf7, 0x07, 0xf8, 0x45, 0xa5, 0x57, 0x24}};
inline constexpr IID IID_ICoreWebView2AcceleratorKeyPressedEventHandler = {
    0xb29c7e28, 0xfa79, 0x41a8, {0x8e, 0x44, 0x65, 0x81, 0x1c, 0x76, 0xdc, 0xb2}};
inline constexpr IID IID_ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler = {
    0xb99369f3, 0x9b11, 0x47b5, {0xbc, 0x6f, 0x8e, 0x78, 0x95, 0xfc, 0xea, 0x17}};
inline constexpr IID IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler = {
    0x6c4819f3, 0xc9b7, 0x4260, {0x81, 0x27, 0xc9, 0xf5, 0xbd, 0xe7, 0xf6, 0x8c}};
inline constexpr IID IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler = {
    0x4e8a3389, 0xc9d8, 0x4bd2, {0xb6, 0xb5, 0x12, 0x4f, 0xee, 0x6c, 0xc1, 0x4d}};
