#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/window_system.h"

namespace tovali {

struct Asset {
  /// "/" and the file's path in the built page.
  std::string_view key;
  /// One raw Brotli stream.
  std::string_view data;
};

/// The page's files as they are compiled into the program, sorted by key.
struct AssetTable {
  std::span<const Asset> entries;

  /// The decompressed bytes; an entry that does not decompress counts as absent.
  std::optional<std::string> get(std::string_view key) const;

  /// Answers a request for a percent-encoded path. A path that names no asset gets index.html.
  std::optional<platform::Resource> serve(std::string_view request_path) const;
};

}  // namespace tovali
