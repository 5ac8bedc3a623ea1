/*
 * Serves the page's files from a sorted table of Brotli streams. serve() turns a request path into
 * candidate names, get() finds each by binary search and decompress() unpacks it. A missing key
 * and a broken stream both come back as nullopt, so either one moves serve() on to its next
 * candidate.
 */
#include "framework/assets/asset_table.h"

#include <brotli/decode.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "foundation/console.h"
#include "framework/assets/content_type.h"

namespace tovali {
namespace {

std::optional<std::string> decompress(std::string_view stream) {
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
  std::size_t input_left = stream.size();
  std::string bytes;
  BrotliDecoderResult result;
  do {
    // With no room offered, the decoder keeps the output in its own buffer and
    // BrotliDecoderTakeOutput hands it over piece by piece, so the full size need not be known.
    std::size_t no_room = 0;
    result = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &no_room, nullptr,
                                           nullptr);
    std::size_t count = 0;
    const auto* output = BrotliDecoderTakeOutput(decoder.get(), &count);
    if (count > 0) bytes.append(reinterpret_cast<const char*>(output), count);
  } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  // The whole stream was given at once, so a request for more input means that it is cut short.
  // The bytes gathered so far are dropped.
  if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return bytes;
}

std::string percent_decode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be read: "%61" becomes "a", while "%4" at the end or "%zz" is copied as it
    // stands.
    const bool is_escape = text.size() >= 3 && text[0] == '%' &&
                           std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr == &text[1] + 2;
    decoded += is_escape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(is_escape ? 3 : 1);
  }
  return decoded;
}

}  // namespace

std::optional<std::string> AssetTable::get(std::string_view key) const {
  const auto entry = std::ranges::lower_bound(entries, key, {}, &Asset::key);
  if (entry == entries.end() || entry->key != key) return std::nullopt;
  return decompress(entry->data);
}

std::optional<platform::Resource> AssetTable::serve(std::string_view request_path) const {
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  auto path = percent_decode(request_path);
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) path = "index.html";

  // "/help/" has become "help" here, which tries "help", "help.html", "help/index.html" and then
  // the start page.
  const std::string candidates[] = {path, path + ".html", path + "/index.html", "index.html"};
  std::string_view missed;
  for (const auto& candidate : candidates) {
    if (!missed.empty()) log_line("[assets] {} not found; trying {}", missed, candidate);
    missed = candidate;
    if (auto bytes = get("/" + candidate)) {
      // The type follows the candidate that was found, not the requested path. Braces evaluate
      // from left to right, so content_type() reads the bytes before they are moved.
      return platform::Resource{std::string(content_type(candidate, *bytes)), std::move(*bytes)};
    }
  }
  return std::nullopt;
}

}  // namespace tovali
