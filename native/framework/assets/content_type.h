#pragma once

#include <string_view>

namespace tovali {

/// Judged by the content first and by the file name second.
std::string_view content_type(std::string_view path, std::string_view content);

}  // namespace tovali
