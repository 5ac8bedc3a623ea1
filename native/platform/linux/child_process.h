#pragma once

#include <memory>
#include <string_view>

#include "foundation/result.h"
#include "platform/process.h"

namespace tovali::platform {

/// The child reads `input` on its standard input.
Result<std::unique_ptr<ChildProcess>> start_process(const CommandLine& command,
                                                    std::string_view input);

}  // namespace tovali::platform
