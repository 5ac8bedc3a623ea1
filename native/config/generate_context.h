#pragma once

#include "framework/context.h"

namespace tovali {

Context generate_context(AssetTable assets);

}  // namespace tovali
