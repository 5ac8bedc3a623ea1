/*
 * Takes the first rule that fits: the ".svg" ending, a signature, an HTML opening, a listed
 * extension, and last whether the name has a dot. The result views a string literal, so it
 * outlives both arguments.
 */
#include "framework/assets/content_type.h"

#include <algorithm>
#include <utility>

#include "foundation/ascii.h"

namespace tovali {
namespace {

using Rule = std::pair<std::string_view, std::string_view>;

/// How a format's content opens; "?" stands for any byte.
constexpr Rule kSignatures[] = {
    {"\x89PNG", "image/png"},       {"\xFF\xD8\xFF", "image/jpeg"},    {"GIF8", "image/gif"},
    {"RIFF????WEBP", "image/webp"}, {"RIFF????WAVE", "audio/x-wav"},   {"ID3", "audio/mpeg"},
    {"\xFF\xFB", "audio/mpeg"},     {"\xFF\xF3", "audio/mpeg"},        {"OggS", "audio/ogg"},
    {"%PDF", "application/pdf"},    {"PK\x03\x04", "application/zip"}, {"wOF2", "font/woff2"},
};

constexpr Rule kExtensions[] = {
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".txt", "text/plain"},
    {".ico", "image/vnd.microsoft.icon"},
    {".bin", "application/octet-stream"},
};

bool opens_with(std::string_view content, std::string_view signature) {
  return std::ranges::equal(
      signature, content.substr(0, signature.size()),
      [](char wanted, char found) { return wanted == '?' || wanted == found; });
}

bool opens_like_html(std::string_view content) {
  // Sixteen characters cover the longer opening, which has 14, and spare lowering the whole
  // content.
  const auto opening = ascii_lower(trim(content).substr(0, 16));
  return opening.starts_with("<!doctype html") || opening.starts_with("<html");
}

}  // namespace

std::string_view content_type(std::string_view path, std::string_view content) {
  // Comes before the content checks, or an SVG that opens like HTML would be served as HTML.
  if (path.ends_with(".svg")) return "image/svg+xml";
  for (const auto& [signature, type] : kSignatures) {
    if (opens_with(content, signature)) return type;
  }
  if (opens_like_html(content)) return "text/html";
  for (const auto& [extension, type] : kExtensions) {
    if (path.ends_with(extension)) return type;
  }
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  // ".html" is not listed above and gets its type here.
  const auto name = path.substr(path.rfind('/') + 1);
  return name.find('.') == name.npos ? "application/octet-stream" : "text/html";
}

}  // namespace tovali
