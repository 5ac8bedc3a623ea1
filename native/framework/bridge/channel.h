#pragma once

#include <cstdint>
#include <string>

namespace tovali {

/// A callback that a page has registered: an event listener, or the line on which a command
/// reports later. App::send calls it.
struct Channel {
  std::string window_label;
  std::uint64_t callback = 0;
  bool operator==(const Channel&) const = default;
};

/// A page's wish to hear an event.
struct Subscription {
  std::string event;
  Channel channel;
  bool operator==(const Subscription&) const = default;
};

}  // namespace tovali
