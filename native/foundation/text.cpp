/*
 * Both functions return views into the caller's text and copy no characters, so the results are
 * valid only while that text is.
 */
#include "foundation/text.h"

#include <array>

namespace tovali {
namespace {

constexpr auto kWhiteSpace = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  // One pass follows the table's order, so a tab before a space loses only the tab. Passes repeat
  // until one removes nothing.
  for (std::size_t before = 0; text.size() != before;) {
    before = text.size();
    for (const std::string_view space : kWhiteSpace) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  }
  return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    // Skips the one separator byte: "a,,b" gives "a", "" and "b", and a trailing separator leaves
    // a last empty piece.
    text.remove_prefix(end + 1);
  }
}

}  // namespace tovali
