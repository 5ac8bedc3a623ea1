#pragma once

#include <string>
#include <string_view>

// PowerShell ends a single-quoted literal at the apostrophe and at four typographic marks.

namespace tovali::platform {

std::string blank_single_quotes(std::string_view text);

/// The text as a PowerShell literal that nothing in it can end or turn into code.
std::string single_quoted_literal(std::string_view text);

}  // namespace tovali::platform
