#pragma once

#include <string_view>

#include "foundation/result.h"
#include "framework/access/access_rules.h"

namespace tovali {

/// Hands an address that the rules allow to the user's default program. May block.
Result<> open_address(const AccessRules& access, std::string_view url);

}  // namespace tovali
