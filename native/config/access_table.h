#pragma once

#include "framework/access/access_rules.h"

namespace tovali {

/// The plug-in commands that each window may call, and their scopes.
AccessRules build_access_rules();

}  // namespace tovali
