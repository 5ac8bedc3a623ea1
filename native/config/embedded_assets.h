#pragma once

#include "framework/assets/asset_table.h"

namespace tovali {

/// The built page. tools/embedPage.mjs generates the definition.
AssetTable embedded_assets();

}  // namespace tovali
