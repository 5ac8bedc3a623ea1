#include "desktop/focus_window.h"

#include <algorithm>

#include "foundation/console.h"
#include "foundation/text.h"

namespace tovali {
namespace {

/// A shorter stem would be found in the titles of unrelated windows.
constexpr int kShortestStem = 3;

/// Empty unless the path ends in an ordinary name.
std::string_view last_component(std::string_view path) {
  auto components = split(path, "/\\");
  std::erase_if(components, [](std::string_view name) { return name.empty() || name == "."; });
  return components.empty() || components.back() == ".." ? "" : components.back();
}

std::string_view stem_of(std::string_view name) {
  const std::string_view component = last_component(name);
  const std::size_t dot = component.rfind('.');
  return dot == 0 ? component : component.substr(0, dot);
}

auto character_count(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

std::optional<platform::TitleSearch> title_search_for(std::string_view file_name,
                                                      std::string_view file_path) {
  std::string_view name = last_component(file_path);
  if (name.empty()) name = file_name;
  if (trim_white_space(name).empty()) return std::nullopt;
  const std::string_view stem = stem_of(name);
  const bool stem_helps = stem != name && character_count(stem) >= kShortestStem;
  return platform::TitleSearch{std::string(name), std::string(stem_helps ? stem : "")};
}

Result<FocusResult> focus_window_for_file(std::string_view file_name, std::string_view file_path) {
  const auto search = title_search_for(file_name, file_path);
  if (!search) return FocusResult{};
  const auto status = platform::focus_window_by_title(*search);
  if (!status) return fail("Failed to run focus command: {}", status.error());

  const bool activated = *status == platform::kMatchedActivated;
  const bool matched = activated || *status == platform::kMatchedNotActivated;
  log_line("focus_opened_file: file={} status={} matched={} activated={}", search->name, *status,
           matched, activated);
  return FocusResult{matched, activated};
}

}  // namespace tovali
