#include "shell/environment_file.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "foundation/ascii.h"
#include "foundation/json.h"
#include "platform/files.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

struct Variable {
  std::string name;
  std::string value;
};

bool is_variable_name(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
  });
}

std::optional<std::string_view> parse_value(std::string_view text) {
  if (!text.starts_with('"') && !text.starts_with('\''))
    return trim(text.substr(0, text.find(" #")));
  const auto closing_quote = text.find(text.front(), 1);
  if (closing_quote == text.npos) return std::nullopt;
  return text.substr(1, closing_quote - 1);
}

std::optional<Variable> parse_line(std::string_view line) {
  constexpr std::string_view kExport = "export ";
  if (line.starts_with(kExport)) line.remove_prefix(kExport.size());
  const auto equals = line.find('=');
  if (equals == line.npos) return std::nullopt;
  const auto name = trim(line.substr(0, equals));
  const auto value = parse_value(trim(line.substr(equals + 1)));
  if (!is_variable_name(name) || !value) return std::nullopt;
  return Variable{std::string(name), std::string(*value)};
}

/// Whether the bytes are UTF-8, by the rules that nlohmann::json enforces when it writes text.
bool is_utf8(const std::string& bytes) {
  try {
    static_cast<void>(Json(bytes).dump());
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

}  // namespace

Result<> load_environment_file(const std::filesystem::path& file) {
  const auto text = platform::read_file(file);
  if (!text) return fail(text.error());

  std::vector<Variable> variables;
  std::istringstream lines(*text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    const auto content = trim(line);
    if (content.empty() || content.starts_with('#')) continue;
    const auto variable = parse_line(content);
    if (!variable) return fail("line {} is not of the form name=value", number);
    variables.push_back(*variable);
  }

  for (const auto& [name, value] : variables) {
    if (!platform::environment_variable(name)) platform::set_environment_variable(name, value);
  }
  return {};
}

std::string session_type() {
  const auto value = platform::environment_variable("XDG_SESSION_TYPE");
  return value && is_utf8(*value) ? *value : "unknown";
}

Result<> load_session_environment(std::string_view session_type,
                                  const std::filesystem::path& folder) {
  if (session_type != "wayland" && session_type != "x11") return {};
  return load_environment_file(folder / fmt::format(".env.{}", session_type));
}

}  // namespace tovali
