#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json.h"
#include "foundation/result.h"

/// Strict readers for the types that a command may take. Each gives false for a value of another
/// type; a missing argument is read as null.
namespace tovali::arguments {

inline bool read(const Json& json, Json& value) {
  value = json;
  return true;
}

inline bool read(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean();
}

/// Text with a NUL in it is passed on as it is; whoever hands it to the system must mind that.
inline bool read(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  return json.is_string();
}

template <std::integral Integer>
bool read(const Json& json, Integer& value) {
  const bool fits =
      json.is_number_unsigned()
          ? std::in_range<Integer>(json.get<std::uint64_t>())
          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
  if (fits) value = json.get<Integer>();
  return fits;
}

template <typename Item>
bool read(const Json& json, std::vector<Item>& value) {
  if (!json.is_array()) return false;
  for (const auto& item : json) {
    if (!read(item, value.emplace_back())) return false;
  }
  return true;
}

template <typename Value>
bool read(const Json& json, std::optional<Value>& value) {
  return json.is_null() || read(json, value.emplace());
}

template <typename Value>
Result<> read_named(const Json& object, const std::string& key, Value& value) {
  const auto member = object.find(key);
  if (member == object.end()) {
    if (!read(Json(), value)) return fail("Argument {} is missing", key);
  } else if (!read(*member, value)) {
    return fail("Argument {} has the wrong type", key);
  }
  return {};
}

}  // namespace tovali::arguments
