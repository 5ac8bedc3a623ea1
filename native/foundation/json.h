#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tovali {

/// Objects keep their members in the order of insertion.
using Json = nlohmann::ordered_json;

/// Never fails: bytes that are not UTF-8 become replacement characters.
inline std::string to_json_text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tovali

/// An absent value is written as null.
template <typename Value>
struct nlohmann::adl_serializer<std::optional<Value>> {
  static void to_json(tovali::Json& json, const std::optional<Value>& value) {
    json = value ? tovali::Json(*value) : tovali::Json();
  }
};
