#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"
#include "platform/registration.h"

namespace tovali::platform {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

/// What XCB hands to its caller: a reply, an event or an error.
template <typename T>
using XOwned = std::unique_ptr<T, FreeReply>;

/// A connection of our own to the X server. Unlike GTK's it may be used from any thread, and a
/// failed request (a window may go at any moment) fails alone instead of ending the process.
class XConnection {
 public:
  static Result<XConnection> open();

  xcb_connection_t* get() const { return connection_.get(); }
  xcb_window_t root() const { return root_; }

  /// Waits for the answer to a request; null when it failed.
  template <typename Reply, typename Cookie>
  XOwned<Reply> reply(Reply* (*receive)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                      Cookie cookie) const {
    xcb_generic_error_t* error = nullptr;
    XOwned<Reply> answer(receive(get(), cookie, &error));
    const XOwned<xcb_generic_error_t> discarded(error);
    return answer;
  }
  /// Waits for a checked request that has no answer.
  bool succeeded(xcb_void_cookie_t cookie) const;
  XOwned<xcb_generic_event_t> pending_event() const;

  xcb_atom_t atom(std::string_view name) const;
  /// The property's bytes; empty when it or its window is missing.
  std::string text_property(xcb_window_t window, xcb_atom_t property) const;
  std::vector<std::uint32_t> list_property(xcb_window_t window, xcb_atom_t property) const;
  /// The first of the list, or 0.
  std::uint32_t number_property(xcb_window_t window, xcb_atom_t property) const;

 private:
  XConnection() = default;

  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_{nullptr, xcb_disconnect};
  xcb_window_t root_ = XCB_NONE;
};

inline int event_type(const xcb_generic_event_t& event) { return event.response_type & 0x7F; }

/// Hands the connection's events to `on_event` on a thread of their own, and calls `on_end` last.
RegistrationPtr pump_events(
    XConnection connection,
    std::function<void(const XConnection&, const xcb_generic_event_t&)> on_event,
    std::function<void(const XConnection&)> on_end = {});

}  // namespace tovali::platform
