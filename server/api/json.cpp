/*
 * Parses and prints JSON and reads members from it without failing on a missing or mistyped one.
 * The readers rest on `member`, to which a value that is no object simply has no members.
 */
#include "server/api/json.h"

namespace tovali::server {

std::optional<Json> parse_json(std::string_view text) {
  constexpr int max_depth = 64;
  bool too_deep = false;
  const auto keep = [&](int depth, Json::parse_event_t, Json&) {
    // The flag stays set once the depth passes 64, so the whole text is refused and not just its
    // deepest part.
    too_deep = too_deep || depth > max_depth;
    return !too_deep;
  };
  Json value = Json::parse(text, keep, /*allow_exceptions=*/false);
  if (too_deep || value.is_discarded()) return std::nullopt;
  return value;
}

std::string to_text(const Json& value) {
  // Replaces bytes that are not valid UTF-8, on which dump would throw by default.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view name) {
  // Static, because callers get a reference to it.
  static const Json absent;
  const auto found = object.find(name);
  return found == object.end() ? absent : *found;
}

const Json& list_member(const Json& object, std::string_view name) {
  static const Json empty = Json::array();
  const Json& value = member(object, name);
  return value.is_array() ? value : empty;
}

std::string text_member(const Json& object, std::string_view name) {
  const Json& value = member(object, name);
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::optional<std::int64_t> integer_member(const Json& object, std::string_view name) {
  const Json& value = member(object, name);
  if (!value.is_number_integer()) return std::nullopt;
  return value.get<std::int64_t>();
}

void copy_members(const Json& from, Json& to, const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) {
    if (const Json& value = member(from, name); !value.is_null()) to[std::string(name)] = value;
  }
}

}  // namespace tovali::server
