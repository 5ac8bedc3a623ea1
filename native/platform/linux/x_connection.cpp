#include "platform/linux/x_connection.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <array>
#include <cstring>
#include <thread>

#include "platform/linux/file_descriptor.h"

namespace tovali::platform {
namespace {

constexpr std::uint32_t kLongestPropertyInWords = 1 << 16;

class EventThread final : public Registration {
 public:
  explicit EventThread(std::function<void(std::stop_token)> body) : thread_(std::move(body)) {}

 private:
  std::jthread thread_;
};

}  // namespace

Result<XConnection> XConnection::open() {
  XConnection x;
  int screen = 0;
  x.connection_.reset(xcb_connect(nullptr, &screen));
  if (xcb_connection_has_error(x.get()) != 0) return fail("cannot connect to the X server");
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(x.get()));
  for (; screen > 0; --screen) xcb_screen_next(&screens);
  x.root_ = screens.data->root;
  return x;
}

bool XConnection::succeeded(xcb_void_cookie_t cookie) const {
  return !XOwned<xcb_generic_error_t>(xcb_request_check(get(), cookie));
}

XOwned<xcb_generic_event_t> XConnection::pending_event() const {
  return XOwned<xcb_generic_event_t>(xcb_poll_for_event(get()));
}

xcb_atom_t XConnection::atom(std::string_view name) const {
  const auto interned =
      reply(xcb_intern_atom_reply,
            xcb_intern_atom(get(), 0, static_cast<std::uint16_t>(name.size()), name.data()));
  return interned ? interned->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string XConnection::text_property(xcb_window_t window, xcb_atom_t property) const {
  const auto value = reply(xcb_get_property_reply,
                           xcb_get_property(get(), 0, window, property, XCB_GET_PROPERTY_TYPE_ANY,
                                            0, kLongestPropertyInWords));
  if (!value) return {};
  return {static_cast<const char*>(xcb_get_property_value(value.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(value.get()))};
}

std::vector<std::uint32_t> XConnection::list_property(xcb_window_t window,
                                                      xcb_atom_t property) const {
  const std::string bytes = text_property(window, property);
  std::vector<std::uint32_t> list(bytes.size() / sizeof(std::uint32_t));
  if (!list.empty()) std::memcpy(list.data(), bytes.data(), list.size() * sizeof(std::uint32_t));
  return list;
}

std::uint32_t XConnection::number_property(xcb_window_t window, xcb_atom_t property) const {
  const auto list = list_property(window, property);
  return list.empty() ? 0 : list.front();
}

RegistrationPtr pump_events(
    XConnection connection,
    std::function<void(const XConnection&, const xcb_generic_event_t&)> on_event,
    std::function<void(const XConnection&)> on_end) {
  return std::make_unique<EventThread>([x = std::make_shared<XConnection>(std::move(connection)),
                                        on_event = std::move(on_event),
                                        on_end = std::move(on_end)](const std::stop_token& stop) {
    const FileDescriptor wake(eventfd(0, EFD_CLOEXEC));
    const std::stop_callback on_stop(stop, [&] { eventfd_write(wake.get(), 1); });
    std::array<pollfd, 2> sources{
        {{xcb_get_file_descriptor(x->get()), POLLIN, 0}, {wake.get(), POLLIN, 0}}};
    while (!stop.stop_requested() && xcb_connection_has_error(x->get()) == 0) {
      if (const auto event = x->pending_event()) {
        on_event(*x, *event);
      } else {
        poll(sources.data(), sources.size(), -1);
      }
    }
    if (on_end) on_end(*x);
  });
}

}  // namespace tovali::platform
