#include "platform/linux/gtk/gtk_window.h"
#include "platform/linux/gtk/shortcut_grabs.h"
#include "platform/linux/gtk/webkit_view.h"

namespace tovali::platform {
namespace {

using Task = std::function<void()>;

void set_default_icon(std::string_view png) {
  const Owned<GInputStream> stream(
      g_memory_input_stream_new_from_data(png.data(), png.size(), nullptr));
  const Owned<GdkPixbuf> icon(gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr));
  if (icon) gtk_window_set_default_icon(icon.get());
}

class GtkWindowSystem final : public WindowSystem {
 public:
  explicit GtkWindowSystem(const WindowSystemSettings& settings)
      : context_(create_web_context(settings.data_folder)) {
    g_set_application_name(settings.product_name.c_str());
    set_default_icon(settings.icon_png);
  }

  std::string_view origin() const override { return kWebKitOrigin; }
  std::string_view page_connector() const override { return kWebKitConnector; }

  Result<std::unique_ptr<Window>> create_window(const WindowConfig& config, const StartPage& page,
                                                WindowListener& listener) override {
    return create_gtk_window(context_.get(), config, page, listener);
  }

  Result<> register_shortcut(Shortcut shortcut, Task on_pressed) override {
    return shortcuts_.add(shortcut, std::move(on_pressed));
  }

  void post(Task task) override {
    const auto run = [](gpointer task) {
      (*static_cast<Task*>(task))();
      return G_SOURCE_REMOVE;
    };
    const auto discard = [](gpointer task) {
      std::unique_ptr<Task>(static_cast<Task*>(task)).reset();
    };
    g_idle_add_full(G_PRIORITY_DEFAULT, run, std::make_unique<Task>(std::move(task)).release(),
                    discard);
  }

  void run() override { gtk_main(); }
  void quit() override { gtk_main_quit(); }

 private:
  Owned<WebKitWebContext> context_;
  ShortcutGrabs shortcuts_;
};

}  // namespace

Result<std::unique_ptr<WindowSystem>> open_window_system(const WindowSystemSettings& settings) {
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the display");
  return std::make_unique<GtkWindowSystem>(settings);
}

}  // namespace tovali::platform
