#pragma once

#include <glib-object.h>

#include <memory>

namespace tovali::platform {

struct ObjectReleaser {
  void operator()(gpointer object) const { g_object_unref(object); }
};

/// One reference to a GObject.
template <typename Object>
using Owned = std::unique_ptr<Object, ObjectReleaser>;

/// Connects a lambda without captures, whose last parameter receives `data`.
template <typename Handler>
void connect(gpointer object, const char* signal, gpointer data, Handler handler) {
  g_signal_connect(object, signal, G_CALLBACK(+handler), data);
}

}  // namespace tovali::platform
