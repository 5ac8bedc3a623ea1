#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovali::server {

using Json = nlohmann::json;

/// Nothing when the text is no JSON or is nested too deeply to be copied safely.
std::optional<Json> parse_json(std::string_view text);
std::string to_text(const Json& value);

// Clients leave out whatever is absent, so each reader has an empty value for a missing member.
const Json& member(const Json& object, std::string_view name);
const Json& list_member(const Json& object, std::string_view name);
std::string text_member(const Json& object, std::string_view name);
std::optional<std::int64_t> integer_member(const Json& object, std::string_view name);

/// Copies those of the named members that `from` has.
void copy_members(const Json& from, Json& to, const std::vector<std::string_view>& names);

}  // namespace tovali::server
