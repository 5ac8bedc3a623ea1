#include "platform/linux/gtk/gtk_window.h"

#include <utility>

#include "platform/linux/gtk/webkit_view.h"
#include "platform/virtual_keys.h"
// Last, because Xlib defines common words as macros.
#include <gdk/gdkx.h>

namespace tovali::platform {
namespace {

class GtkTopLevel final : public Window {
 public:
  GtkTopLevel(WebKitWebContext* context, const WindowConfig& config, const StartPage& page,
              WindowListener& listener)
      : listener_(listener), view_(context, page, config.transparent, listener) {
    gtk_window_set_title(window(), config.title.c_str());
    gtk_window_set_default_size(window(), config.width, config.height);
    gtk_window_set_resizable(window(), config.resizable);
    gtk_window_set_decorated(window(), config.decorations);
    gtk_window_set_keep_above(window(), config.always_on_top);
    gtk_window_set_focus_on_map(window(), config.focus);
    if (config.maximized) gtk_window_maximize(window());
    if (config.transparent) {
      gtk_widget_set_app_paintable(widget_, TRUE);
      gtk_widget_set_visual(widget_, gdk_screen_get_rgba_visual(gtk_widget_get_screen(widget_)));
    }

    gtk_container_add(GTK_CONTAINER(widget_), view_.widget());
    gtk_widget_show(view_.widget());
    gtk_widget_grab_focus(view_.widget());
    report_window_events();
    gtk_widget_realize(widget_);
    if (config.visible) show();
  }

  ~GtkTopLevel() override {
    g_signal_handlers_disconnect_by_data(widget_, this);
    gtk_widget_destroy(widget_);
  }

  Result<std::uint64_t> native_handle() const override {
    if (!GDK_IS_X11_WINDOW(surface())) return fail("the window is not an X11 window");
    return gdk_x11_window_get_xid(surface());
  }

  bool is_visible() const override { return gtk_widget_get_visible(widget_); }

  std::optional<Monitor> monitor() const override {
    auto* monitor = gdk_display_get_monitor_at_window(gdk_display_get_default(), surface());
    if (!monitor) return std::nullopt;
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    return Monitor{area.x * scale, area.y * scale, area.width * scale, area.height * scale,
                   static_cast<double>(scale)};
  }

  void show() override {
    gtk_widget_show(widget_);
    // The foreground is managed over another connection, which must find the window there.
    gdk_display_sync(gdk_display_get_default());
  }

  void hide() override { gtk_widget_hide(widget_); }
  void unminimize() override { gtk_window_deiconify(window()); }
  void set_always_on_top(bool on_top) override { gtk_window_set_keep_above(window(), on_top); }
  void set_resizable(bool resizable) override { gtk_window_set_resizable(window(), resizable); }

  void set_position(int x, int y) override {
    const int scale = gtk_widget_get_scale_factor(widget_);
    gtk_window_move(window(), x / scale, y / scale);
  }

  void set_title(const std::string& title) override {
    gtk_window_set_title(window(), title.c_str());
  }

  void send_to_page(const std::string& message) override { view_.send_to_page(message); }

  /// Only Escape is reported.
  Result<> watch_accelerator_keys(std::function<void(const AcceleratorKey&)> watcher) override {
    key_watcher_ = std::move(watcher);
    for (const char* signal : {"key-press-event", "key-release-event"}) {
      connect(widget_, signal, this, [](GtkWidget*, GdkEventKey* event, GtkTopLevel* self) {
        if (event->keyval == GDK_KEY_Escape) self->report_escape(*event);
        return FALSE;
      });
    }
    return {};
  }

 private:
  GtkWindow* window() const { return GTK_WINDOW(widget_); }
  GdkWindow* surface() const { return gtk_widget_get_window(widget_); }

  void report_window_events() {
    connect(widget_, "delete-event", this, [](GtkWidget*, GdkEvent*, GtkTopLevel* self) {
      self->listener_.on_close_requested();
      return TRUE;
    });
    connect(widget_, "configure-event", this,
            [](GtkWidget*, GdkEventConfigure* event, GtkTopLevel* self) {
              const std::pair size(event->width, event->height);
              if (std::exchange(self->size_, size) != size) self->listener_.on_resized();
              return FALSE;
            });
    connect(widget_, "key-press-event", this,
            [](GtkWidget*, GdkEventKey* event, GtkTopLevel* self) {
              if (!event->send_event) self->tab_given_back_ = false;
              return FALSE;
            });
    connect(widget_, "focus", this, [](GtkWidget*, GtkDirectionType direction, GtkTopLevel* self) {
      return self->keep_tab_in_page(direction);
    });
    connect(widget_, "notify::is-active", this,
            [](GtkWindow* window, GParamSpec*, GtkTopLevel* self) {
              self->escape_is_down_ = false;
              self->listener_.on_focus_changed(gtk_window_is_active(window));
            });
  }

  /// Tab from the page's last control, or Shift+Tab from its first, hands the focus to the window,
  /// which has nothing else to give it to: it would clear the focus and give the page back without
  /// a focused control, a stop at which a screen reader says nothing. The key goes back to the page
  /// instead, which, having no focused control, moves on to its first or its last.
  gboolean keep_tab_in_page(GtkDirectionType direction) {
    const bool is_tab = direction == GTK_DIR_TAB_FORWARD || direction == GTK_DIR_TAB_BACKWARD;
    // With an event, the window itself is moving the focus; without, the page hands it over.
    GdkEvent* current = gtk_get_current_event();
    if (current) gdk_event_free(current);
    if (!is_tab || current || !gtk_widget_has_focus(view_.widget())) return FALSE;
    // A page without a control to take the focus hands it straight back.
    if (std::exchange(tab_given_back_, true)) return FALSE;
    press_tab_in_view(direction == GTK_DIR_TAB_FORWARD);
    return TRUE;
  }

  void press_tab_in_view(bool forward) {
    GdkWindow* target = gtk_widget_get_window(view_.widget());
    GdkDisplay* display = gdk_window_get_display(target);
    GdkKeymapKey* keys = nullptr;
    gint key_count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), GDK_KEY_Tab, &keys,
                                      &key_count);
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->key.window = GDK_WINDOW(g_object_ref(target));
      event->key.send_event = TRUE;
      event->key.time = GDK_CURRENT_TIME;
      event->key.state = forward ? 0 : GDK_SHIFT_MASK;
      event->key.keyval = forward ? GDK_KEY_Tab : GDK_KEY_ISO_Left_Tab;
      event->key.hardware_keycode = key_count > 0 ? keys[0].keycode : 0;
      gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
      gtk_widget_event(view_.widget(), event);
      gdk_event_free(event);
    }
    g_free(keys);
  }

  void report_escape(const GdkEventKey& event) {
    const bool is_press = event.type == GDK_KEY_PRESS;
    // WebKit sends a press that the page did not handle through the window a second time.
    if (is_press && std::exchange(last_escape_time_, event.time) == event.time) return;

    using enum AcceleratorKey::Kind;
    const auto kind = event.state & GDK_MOD1_MASK ? (is_press ? system_key_down : system_key_up)
                                                  : (is_press ? key_down : key_up);
    key_watcher_({kind, vk::kEscape, std::exchange(escape_is_down_, is_press)});
  }

  WindowListener& listener_;
  GtkWidget* widget_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  WebKitView view_;
  std::pair<int, int> size_;
  std::function<void(const AcceleratorKey&)> key_watcher_;
  bool escape_is_down_ = false;
  guint32 last_escape_time_ = 0;
  bool tab_given_back_ = false;
};

}  // namespace

std::unique_ptr<Window> create_gtk_window(WebKitWebContext* context, const WindowConfig& config,
                                          const StartPage& page, WindowListener& listener) {
  return std::make_unique<GtkTopLevel>(context, config, page, listener);
}

}  // namespace tovali::platform
