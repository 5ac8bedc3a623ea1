#include "platform/win32/webview2/web_view.h"

#include <shlwapi.h>

#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

std::string uri_of(auto* holder) {
  ComText uri;
  holder->get_Uri(uri.receive());
  return uri.utf8();
}

Result<> check_all(std::initializer_list<HRESULT> results) {
  for (const HRESULT result : results) {
    if (FAILED(result)) return check(result);
  }
  return {};
}

// Frames have message events of their own, to which we do not subscribe.
void on_message(WindowListener& listener, ICoreWebView2WebMessageReceivedEventArgs* args) {
  ComText source;
  ComText text;
  if (check_all(
          {args->get_Source(source.receive()), args->TryGetWebMessageAsString(text.receive())})) {
    listener.on_page_message(source.utf8(), text.utf8());
  }
}

void on_resource(WindowListener& listener, ICoreWebView2Environment* environment,
                 ICoreWebView2WebResourceRequestedEventArgs* args) {
  ComPtr<ICoreWebView2WebResourceRequest> request;
  if (FAILED(args->get_Request(&request))) return;

  ComPtr<ICoreWebView2WebResourceResponse> response;
  if (const auto resource = listener.on_resource_requested(uri_of(request.Get()))) {
    ComPtr<IStream> content;
    content.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(resource->bytes.data()),
                                     resource->bytes.size()));
    const auto headers = to_wide("Content-Type: " + resource->content_type);
    environment->CreateWebResourceResponse(content.Get(), 200, L"OK", headers.c_str(), &response);
  } else {
    // Left unanswered, the request would go to whatever listens on this computer's port 80.
    environment->CreateWebResourceResponse(nullptr, 404, L"Not Found", L"", &response);
  }
  args->put_Response(response.Get());
}

void on_navigation(WindowListener& listener, ICoreWebView2NavigationStartingEventArgs* args) {
  args->put_Cancel(!listener.on_navigation_requested(uri_of(args)));
}

void on_new_window(WindowListener& listener, ICoreWebView2NewWindowRequestedEventArgs* args) {
  args->put_Handled(TRUE);
  listener.on_new_window_requested(uri_of(args));
}

void on_permission(WindowListener& listener, ICoreWebView2PermissionRequestedEventArgs* args) {
  COREWEBVIEW2_PERMISSION_KIND kind;
  if (FAILED(args->get_PermissionKind(&kind)) || kind != COREWEBVIEW2_PERMISSION_KIND_MICROPHONE) {
    return;
  }
  args->put_State(listener.may_use_microphone(uri_of(args)) ? COREWEBVIEW2_PERMISSION_STATE_ALLOW
                                                            : COREWEBVIEW2_PERMISSION_STATE_DENY);
}

void on_download(WindowListener& listener, ICoreWebView2DownloadStartingEventArgs* args) {
  ComText proposed;
  args->get_ResultFilePath(proposed.receive());
  const auto destination = listener.download_destination(proposed.utf8());
  if (destination) args->put_ResultFilePath(destination->c_str());
  args->put_Cancel(!destination);
  // Hides the runtime's download pane, which would draw the screen reader away from the page.
  args->put_Handled(TRUE);
}

std::optional<AcceleratorKey> read_key(ICoreWebView2AcceleratorKeyPressedEventArgs* args) {
  COREWEBVIEW2_KEY_EVENT_KIND kind;
  COREWEBVIEW2_PHYSICAL_KEY_STATUS status;
  UINT key;
  if (!args || !check_all({args->get_KeyEventKind(&kind), args->get_PhysicalKeyStatus(&status),
                           args->get_VirtualKey(&key)})) {
    return std::nullopt;
  }
  return AcceleratorKey{static_cast<AcceleratorKey::Kind>(kind), key, status.WasKeyDown != 0};
}

}  // namespace

Result<std::unique_ptr<WebView>> WebView::create(ICoreWebView2Environment* environment, HWND parent,
                                                 const StartPage& page, bool transparent,
                                                 WindowListener& listener) {
  auto view = std::make_unique<WebView>(environment, listener);
  return view->create_controller(parent)
      .and_then([&] { return view->apply_settings(transparent); })
      .and_then([&] { return view->relay_events(); })
      .and_then([&] { return view->load(page); })
      .map([&] { return std::move(view); });
}

// Closing also drops the handlers, so none of them outlives the listener.
WebView::~WebView() {
  if (controller_) controller_->Close();
}

void WebView::set_bounds(RECT bounds) { controller_->put_Bounds(bounds); }

void WebView::notify_parent_moved() { controller_->NotifyParentWindowPositionChanged(); }

void WebView::take_focus() { controller_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC); }

void WebView::send_to_page(const std::string& message) {
  view_->PostWebMessageAsString(to_wide(message).c_str());
}

Result<> WebView::watch_accelerator_keys(std::function<void(const AcceleratorKey&)> watcher) {
  const auto on_key = [watcher = std::move(watcher)](auto*, auto* args) {
    if (const auto key = read_key(args)) watcher(*key);
  };
  EventRegistrationToken token;
  return check(controller_->add_AcceleratorKeyPressed(
      TOVALI_HANDLER(ICoreWebView2AcceleratorKeyPressedEventHandler, on_key), &token));
}

Result<> WebView::create_controller(HWND parent) {
  const auto created = wait_for([&](auto report) {
    const auto on_created = [this, report](HRESULT result, auto* controller) {
      controller_ = controller;
      report(result);
    };
    return environment_->CreateCoreWebView2Controller(
        parent,
        TOVALI_HANDLER(ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, on_created));
  });
  return created.and_then([&] { return check(controller_->get_CoreWebView2(&view_)); });
}

Result<> WebView::apply_settings(bool transparent) {
  ComPtr<ICoreWebView2Controller2> colours;
  if (transparent &&
      SUCCEEDED(controller_->QueryInterface(IID_ICoreWebView2Controller2, &colours))) {
    colours->put_DefaultBackgroundColor({});
  }

  ComPtr<ICoreWebView2Settings> settings;
  return check(view_->get_Settings(&settings)).and_then([&] {
    return check_all({
        settings->put_AreDevToolsEnabled(FALSE),
        settings->put_IsZoomControlEnabled(FALSE),
        settings->put_IsStatusBarEnabled(FALSE),
        // Even while its window is hidden: the runtime puts an invisible view's page to sleep.
        controller_->put_IsVisible(TRUE),
    });
  });
}

Result<> WebView::relay_events() {
  const auto to = [this](auto relay) {
    return [this, relay](auto*, auto* args) { relay(listener_, args); };
  };
  const auto serve = [this](auto*, auto* args) {
    on_resource(listener_, environment_.Get(), args);
  };
  const auto own_addresses = to_wide(kWebView2Origin) + L"/*";
  EventRegistrationToken token;

  ComPtr<ICoreWebView2_4> downloads;
  if (SUCCEEDED(view_->QueryInterface(IID_ICoreWebView2_4, &downloads))) {
    downloads->add_DownloadStarting(
        TOVALI_HANDLER(ICoreWebView2DownloadStartingEventHandler, to(on_download)), &token);
  }
  return check_all({
      view_->AddWebResourceRequestedFilter(own_addresses.c_str(),
                                           COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL),
      view_->add_WebResourceRequested(
          TOVALI_HANDLER(ICoreWebView2WebResourceRequestedEventHandler, serve), &token),
      view_->add_WebMessageReceived(
          TOVALI_HANDLER(ICoreWebView2WebMessageReceivedEventHandler, to(on_message)), &token),
      view_->add_NavigationStarting(
          TOVALI_HANDLER(ICoreWebView2NavigationStartingEventHandler, to(on_navigation)), &token),
      view_->add_NewWindowRequested(
          TOVALI_HANDLER(ICoreWebView2NewWindowRequestedEventHandler, to(on_new_window)), &token),
      view_->add_PermissionRequested(
          TOVALI_HANDLER(ICoreWebView2PermissionRequestedEventHandler, to(on_permission)), &token),
  });
}

Result<> WebView::load(const StartPage& page) {
  const auto added = wait_for([&](auto report) {
    const auto on_added = [report](HRESULT result, LPCWSTR) { report(result); };
    return view_->AddScriptToExecuteOnDocumentCreated(
        to_wide(page.script).c_str(),
        TOVALI_HANDLER(ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler, on_added));
  });
  return added.and_then([&] { return check(view_->Navigate(to_wide(page.url).c_str())); });
}

}  // namespace tovali::platform
