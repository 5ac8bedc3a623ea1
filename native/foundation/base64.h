#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovali {

std::string encode_base64(std::string_view bytes);

/// Nothing unless the whole text is padded Base64 of the standard alphabet.
std::optional<std::string> decode_base64(std::string_view text);

}  // namespace tovali
