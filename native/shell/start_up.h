#pragma once

#include "framework/context.h"

namespace tovali {

using ContextSource = Context (*)();

/// The process's entry. Returns only after answering "--gen-key-labels".
int app_main(ContextSource context_source);

}  // namespace tovali
