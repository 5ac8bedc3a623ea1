#include "config/generate_context.h"

#include "config/access_table.h"
#include "config/build_settings.h"

namespace tovali {

extern const std::string_view kWindowIconPng;

Context generate_context(AssetTable assets) {
  const platform::WindowConfig main{
      .label = "main",
      .url = "index.html",
      .title = "Tovali 2.0",
      .width = 800,
      .height = 600,
      .maximized = true,
  };
  const platform::WindowConfig panel{
      .label = "panel",
      .url = "index.html",
      .title = "Panel Widget",
      .width = 400,
      .height = 200,
      .resizable = false,
      .visible = false,
      .focus = false,
      .decorations = false,
      .transparent = true,
      .always_on_top = true,
  };
  return {
      .product_name = "Tovali 2.0",
      .package_name = "tovali-fe",
      .version = build_settings::kVersion,
      .identifier = "com.quarnelight.tovali2",
      .windows = {main, panel},
      .window_icon_png = kWindowIconPng,
      .assets = assets,
      .access = build_access_rules(),
      .updater = {.endpoints = {build_settings::kUpdateEndpoint},
                  .pubkey = build_settings::kUpdatePublicKey},
  };
}

}  // namespace tovali
