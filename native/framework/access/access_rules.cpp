/*
 * Both checks refuse by default: a command without an entry, a window label outside its set and a
 * URL that no prefix opens all give false.
 */
#include "framework/access/access_rules.h"

#include <algorithm>

namespace tovali {

bool AccessRules::allows_command(std::string_view command, const std::string& window_label) const {
  const auto grant = commands.find(command);
  return grant != commands.end() && grant->second.contains(window_label);
}

bool AccessRules::allows_url(std::string_view url) const {
  return std::ranges::any_of(open_url_prefixes,
                             [&](const std::string& prefix) { return url.starts_with(prefix); });
}

}  // namespace tovali
