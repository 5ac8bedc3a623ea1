#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/access/access_rules.h"
#include "framework/assets/asset_table.h"
#include "platform/window_system.h"

namespace tovali {

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  /// Base64 of the two-line text that holds the Ed25519 key.
  std::string pubkey;
};

/// The compiled-in configuration. Built once at start-up and only read afterwards.
struct Context {
  std::string product_name;
  std::string package_name;
  std::string version;
  std::string identifier;
  std::vector<platform::WindowConfig> windows;
  std::string_view window_icon_png;
  AssetTable assets;
  AccessRules access;
  UpdaterSettings updater;

  /// Only the test build sets these two.
  std::optional<std::string> server_address;
  std::string extra_page_script;
};

}  // namespace tovali
