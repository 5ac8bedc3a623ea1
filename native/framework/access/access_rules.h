#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/access/path_scope.h"

namespace tovali {

/// What the pages may do. The application's own commands are open to every window.
struct AccessRules {
  /// From a plug-in command's full name to the labels of the windows that may call it.
  std::map<std::string, std::set<std::string>, std::less<>> commands;
  PathScope file_scope;
  PathScope open_path_scope;
  std::vector<std::string> open_url_prefixes;

  bool allows_command(std::string_view command, const std::string& window_label) const;
  bool allows_url(std::string_view url) const;
};

}  // namespace tovali
