#include "platform/linux/gtk/webkit_view.h"

namespace tovali::platform {
namespace {

constexpr const char* kRelayWorld = "tovali-relay";
constexpr const char* kRelayScript = R"(addEventListener("tovali-from-page", (event) => {
  event.preventDefault();
  webkit.messageHandlers.shell.postMessage([location.href, String(event.detail)]);
});)";
constexpr const char* kDeliverScript =
    R"(dispatchEvent(new CustomEvent("tovali-to-page", { detail }));)";

void add_script(WebKitUserContentManager* content, WebKitUserScript* script) {
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

std::string text_at(JSCValue* array, guint index) {
  const Owned<JSCValue> item(jsc_value_object_get_property_at_index(array, index));
  g_autofree char* text = jsc_value_to_string(item.get());
  return text ? text : "";
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* message,
                WindowListener* listener) {
  auto* parts = webkit_javascript_result_get_js_value(message);
  listener->on_page_message(text_at(parts, 0), text_at(parts, 1));
}

std::string_view url_of(WebKitNavigationAction* action) {
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

/// Caught before it starts, since even a navigation that is refused later aborts the page's
/// requests.
bool is_outside_link(WebKitNavigationAction* action) {
  const auto url = url_of(action);
  const bool is_click =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  return (is_click && url.starts_with("http")) || url.starts_with("mailto:") ||
         url.starts_with("tel:");
}

/// Only with the response does WebKit say whether a navigation is the top frame's.
bool is_allowed(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                WindowListener& listener) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    return !webkit_response_policy_decision_is_main_frame_main_resource(response) ||
           listener.on_navigation_requested(
               webkit_uri_response_get_uri(webkit_response_policy_decision_get_response(response)));
  }
  auto* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && !is_outside_link(action))
    return true;
  listener.on_new_window_requested(url_of(action));
  return false;
}

gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                       WebKitPolicyDecisionType type, WindowListener* listener) {
  if (is_allowed(decision, type, *listener)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

GtkWidget* on_window_open(WebKitWebView*, WebKitNavigationAction* action,
                          WindowListener* listener) {
  listener->on_new_window_requested(url_of(action));
  return nullptr;
}

// A foreign frame gets this far only if our page has delegated the microphone to it.
gboolean decide_permission(WebKitWebView* view, WebKitPermissionRequest* request,
                           WindowListener* listener) {
  if (!WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) return FALSE;
  auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
  if (webkit_user_media_permission_is_for_video_device(media) ||
      !listener->may_use_microphone(webkit_web_view_get_uri(view))) {
    return FALSE;
  }
  webkit_permission_request_allow(request);
  return TRUE;
}

/// Keeps WebKit from putting its error page in place of ours.
gboolean keep_current_page(WebKitWebView*, WebKitLoadEvent, char*, GError*, gpointer) {
  return TRUE;
}

}  // namespace

WebKitView::WebKitView(WebKitWebContext* context, const StartPage& page, bool transparent,
                       WindowListener& listener)
    : listener_(listener), content_(webkit_user_content_manager_new()) {
  constexpr auto kFrames = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
  constexpr auto kTime = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
  add_script(content_.get(), webkit_user_script_new_for_world(kRelayScript, kFrames, kTime,
                                                              kRelayWorld, nullptr, nullptr));
  add_script(content_.get(),
             webkit_user_script_new(page.script.c_str(), kFrames, kTime, nullptr, nullptr));
  connect(content_.get(), "script-message-received::shell", &listener, on_message);
  webkit_user_content_manager_register_script_message_handler_in_world(content_.get(), "shell",
                                                                       kRelayWorld);

  const Owned<WebKitSettings> settings(webkit_settings_new_with_settings(
      "enable-media-stream", TRUE, "media-playback-requires-user-gesture", FALSE, nullptr));
  const Owned<WebKitWebsitePolicies> policies(
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  view_.reset(WEBKIT_WEB_VIEW(g_object_ref_sink(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content_.get(),
      "settings", settings.get(), "website-policies", policies.get(), nullptr))));
  if (transparent) {
    const GdkRGBA clear{};
    webkit_web_view_set_background_color(view_.get(), &clear);
  }

  set_view_listener(view_.get(), &listener);
  connect(view_.get(), "decide-policy", &listener, decide_policy);
  connect(view_.get(), "create", &listener, on_window_open);
  connect(view_.get(), "permission-request", &listener, decide_permission);
  connect(view_.get(), "load-failed", nullptr, keep_current_page);
  webkit_web_view_load_uri(view_.get(), page.url.c_str());
}

WebKitView::~WebKitView() {
  set_view_listener(view_.get(), nullptr);
  g_signal_handlers_disconnect_by_data(view_.get(), &listener_);
  g_signal_handlers_disconnect_by_data(content_.get(), &listener_);
}

void WebKitView::send_to_page(const std::string& message) {
  webkit_web_view_call_async_javascript_function(
      view_.get(), kDeliverScript, -1, g_variant_new_parsed("{'detail': <%s>}", message.c_str()),
      kRelayWorld, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace tovali::platform
