/*
 * Checks the fallback order, the unpacking and the choice of content type against a small table of
 * hand-held Brotli streams.
 */
#include "framework/assets/asset_table.h"

#include <gtest/gtest.h>

#include "framework/assets/content_type.h"

namespace tovali {
namespace {

using namespace std::string_view_literals;

// Brotli streams of "page", "help" and 5,000,000 times "x".
constexpr auto kPage = "\x8f\x01\x80\x70\x61\x67\x65\x03"sv;
constexpr auto kHelp = "\x8f\x01\x80\x68\x65\x6c\x70\x03"sv;
constexpr auto kLarge = "\x9f\x3f\x4b\x4c\xf8\x25\xf0\xe2\xb1\x40\x20\x5f\x88\x09"sv;

// Must stay sorted by key for the binary search. "/cut.js" holds only the first 9 bytes of its
// stream, so it does not decompress.
constexpr Asset kAssets[] = {
    {"/about.html", kHelp}, {"/cut.js", kLarge.substr(0, 9)}, {"/help/index.html", kHelp},
    {"/index.html", kPage}, {"/main_app.js", kLarge},
};

TEST(AssetTable, FallsBackStepByStepToTheStartPage) {
  // "/%61bout/" loses its slash, decodes to "about" and finds "/about.html". "/%" has no digits to
  // decode and ends at the start page, as the broken "/cut.js" does.
  const std::pair<const char*, const char*> cases[] = {
      {"", "page"},          {"/", "page"},      {"/about", "help"},
      {"/%61bout/", "help"}, {"/help/", "help"}, {"/missing.js", "page"},
      {"/cut.js", "page"},   {"/%", "page"},     {"/%ff%4", "page"},
  };
  for (const auto& [path, bytes] : cases) {
    const auto resource = AssetTable{kAssets}.serve(path).value();
    EXPECT_EQ(resource.bytes, bytes) << path;
    // This holds for "/missing.js" too, since the type is that of the index.html served in its
    // place.
    EXPECT_EQ(resource.content_type, "text/html") << path;
  }
  EXPECT_FALSE(AssetTable{}.serve("/"));
}

TEST(AssetTable, DecompressesALargeEntryInFull) {
  const auto resource = AssetTable{kAssets}.serve("/main%5Fapp.js").value();
  // EXPECT_TRUE keeps a failure from printing five million characters.
  EXPECT_TRUE(resource.bytes == std::string(5'000'000, 'x'));
  EXPECT_EQ(resource.content_type, "text/javascript");
}

TEST(ContentType, GoesByTheContentBeforeTheName) {
  // The name wins only for ".svg". "RIFF" alone is too short for its signatures, so ".css"
  // decides, and the dot in "a.b/name" belongs to the folder.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"a.svg", "<html>", "image/svg+xml"},         {"a.txt", "\x89PNG", "image/png"},
      {"a.wav", "RIFF1234WAVE", "audio/x-wav"},     {"a.mp3", "ID3", "audio/mpeg"},
      {"a.js", " <!DOCTYPE html>", "text/html"},    {"a.css", "RIFF", "text/css"},
      {"a.b/name", "", "application/octet-stream"}, {"a.md", "# Title", "text/html"},
  };
  for (const auto& [path, content, type] : cases) EXPECT_EQ(content_type(path, content), type);
}

}  // namespace
}  // namespace tovali
