#include "platform/linux/gtk/webkit_context.h"

namespace tovali::platform {
namespace {

constexpr const char* kScheme = "tovali";
constexpr const char* kListenerKey = "tovali-listener";

WindowListener* listener_of(WebKitWebView* view) {
  if (!view) return nullptr;
  return static_cast<WindowListener*>(g_object_get_data(G_OBJECT(view), kListenerKey));
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  auto* listener = listener_of(webkit_uri_scheme_request_get_web_view(request));
  const char* url = webkit_uri_scheme_request_get_uri(request);
  const auto resource = listener ? listener->on_resource_requested(url) : std::nullopt;
  if (!resource) {
    g_autoptr(GError) error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "asset not found");
    return webkit_uri_scheme_request_finish_error(request, error);
  }
  g_autoptr(GBytes) bytes = g_bytes_new(resource->bytes.data(), resource->bytes.size());
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
  webkit_uri_scheme_request_finish(request, stream, resource->bytes.size(),
                                   resource->content_type.c_str());
}

gboolean decide_destination(WebKitDownload* download, const char* name, gpointer) {
  auto* listener = listener_of(webkit_download_get_web_view(download));
  const auto destination = listener ? listener->download_destination(name) : std::nullopt;
  if (destination) {
    g_autofree char* uri = g_filename_to_uri(destination->c_str(), nullptr, nullptr);
    webkit_download_set_destination(download, uri);
  } else {
    webkit_download_cancel(download);
  }
  return TRUE;
}

}  // namespace

Owned<WebKitWebContext> create_web_context(const std::filesystem::path& data_folder) {
  const auto folder = data_folder / "WebKit";
  const Owned<WebKitWebsiteDataManager> storage(
      webkit_website_data_manager_new("base-data-directory", (folder / "data").c_str(),
                                      "base-cache-directory", (folder / "cache").c_str(), nullptr));
  Owned<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(storage.get()));

  webkit_web_context_register_uri_scheme(context.get(), kScheme, serve, nullptr, nullptr);
  auto* security = webkit_web_context_get_security_manager(context.get());
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);

  connect(context.get(), "download-started", nullptr,
          [](WebKitWebContext*, WebKitDownload* download, gpointer) {
            connect(download, "decide-destination", nullptr, decide_destination);
          });
  return context;
}

void set_view_listener(WebKitWebView* view, WindowListener* listener) {
  g_object_set_data(G_OBJECT(view), kListenerKey, listener);
}

}  // namespace tovali::platform
