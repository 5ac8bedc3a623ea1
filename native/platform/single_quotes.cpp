#include "platform/single_quotes.h"

#include <algorithm>
#include <array>

namespace tovali::platform {
namespace {

constexpr std::array<std::string_view, 5> kSingleQuotes{"'", "\u2018", "\u2019", "\u201A",
                                                        "\u201B"};

template <typename Replacement>
std::string replace_single_quotes(std::string_view text, Replacement replacement) {
  std::string result;
  while (!text.empty()) {
    const auto quote =
        std::ranges::find_if(kSingleQuotes, [&](auto mark) { return text.starts_with(mark); });
    if (quote == kSingleQuotes.end()) {
      result += text.front();
      text.remove_prefix(1);
    } else {
      result += replacement(std::string(*quote));
      text.remove_prefix(quote->size());
    }
  }
  return result;
}

}  // namespace

std::string blank_single_quotes(std::string_view text) {
  return replace_single_quotes(text, [](const std::string&) { return ' '; });
}

std::string single_quoted_literal(std::string_view text) {
  return "'" + replace_single_quotes(text, [](const std::string& mark) { return mark + mark; }) +
         "'";
}

}  // namespace tovali::platform
