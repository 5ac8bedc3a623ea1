#include "platform/linux/gtk/shortcut_grabs.h"

#include <gdk/gdkx.h>

#include <utility>

namespace tovali::platform {
namespace {

constexpr unsigned kNumLockMask = Mod2Mask;
constexpr unsigned kShortcutModifiers = ControlMask | Mod1Mask | ShiftMask;
/// X matches the modifiers exactly, so each state of the lock keys needs a grab of its own.
constexpr unsigned kLockStates[] = {0, LockMask, kNumLockMask, LockMask | kNumLockMask};

}  // namespace

Result<> ShortcutGrabs::add(Shortcut shortcut, std::function<void()> on_pressed) {
  auto* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) return fail("only X11 offers system-wide shortcuts");
  auto* x = gdk_x11_display_get_xdisplay(display);

  const unsigned key_code = XKeysymToKeycode(x, shortcut.key);
  if (key_code == 0) return fail("the keyboard layout has no such key");
  const unsigned modifiers = (shortcut.control ? ControlMask : 0) | (shortcut.alt ? Mod1Mask : 0) |
                             (shortcut.shift ? ShiftMask : 0);

  gdk_x11_display_error_trap_push(display);
  for (const auto locks : kLockStates) {
    XGrabKey(x, key_code, modifiers | locks, DefaultRootWindow(x), False, GrabModeAsync,
             GrabModeAsync);
  }
  if (gdk_x11_display_error_trap_pop(display) != 0) return fail("another program holds it");
  grabs_.push_back({key_code, modifiers, std::move(on_pressed)});
  return {};
}

GdkFilterReturn ShortcutGrabs::filter(GdkXEvent* event, GdkEvent*, gpointer self) {
  auto& grabs = static_cast<ShortcutGrabs*>(self)->grabs_;
  // Without grabs the display may be Wayland's, and the event then no X event.
  if (grabs.empty()) return GDK_FILTER_CONTINUE;
  const auto& key = static_cast<const XEvent*>(event)->xkey;
  if (key.type != KeyPress && key.type != KeyRelease) return GDK_FILTER_CONTINUE;

  for (auto& grab : grabs) {
    if (key.keycode != grab.key_code) continue;
    const bool matches = key.type == KeyPress && (key.state & kShortcutModifiers) == grab.modifiers;
    if (!std::exchange(grab.is_held, matches) && matches) grab.on_pressed();
  }
  return GDK_FILTER_CONTINUE;
}

}  // namespace tovali::platform
