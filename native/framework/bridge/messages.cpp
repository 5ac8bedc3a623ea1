/*
 * Reads a page's request into a call number and a checked body, and writes the messages that go
 * back. The number is split off first, and the body's own failure travels inside NumberedRequest,
 * so the caller can still answer a bad body. Size and nesting are checked before the parser sees
 * the text.
 */
#include "framework/bridge/messages.h"

#include <charconv>

namespace tovali {
namespace {

/// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kDeepestNesting = 128;

// Counts open brackets outside strings without parsing: 128 may be open at once, the 129th gives
// true.
bool is_nested_too_deeply(std::string_view json) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t index = 0; index < json.size(); ++index) {
    const char letter = json[index];
    if (letter == '"') {
      in_string = !in_string;
    } else if (in_string) {
      // Steps over the escaped character, so that \" does not end the string.
      if (letter == '\\') ++index;
    } else if (letter == '[' || letter == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return false;
}

Result<Request> parse_body(std::string_view text) {
  if (text.size() > kLargestRequestBytes) return fail("The request is too large");
  if (is_nested_too_deeply(text)) return fail("The request is nested too deeply");
  auto body = Json::parse(text, nullptr, false);
  if (body.is_discarded()) return fail("The request is not valid JSON");

  // For a body that is no object, such as [], find gives end(), so the check below refuses it too.
  const auto command = body.find("command");
  const auto args = body.find("args");
  if (command == body.end() || !command->is_string() || args == body.end() || !args->is_object()) {
    return fail("The request needs a command's name and an object of arguments");
  }
  return Request{command->get<std::string>(), std::move(*args)};
}

}  // namespace

std::optional<NumberedRequest> parse_request(std::string_view message) {
  std::uint64_t call = 0;
  const auto* end = message.data() + message.size();
  const auto [body, error] = std::from_chars(message.data(), end, call);
  // No leading digits, or a number beyond 64 bits.
  if (error != std::errc()) return std::nullopt;
  return NumberedRequest{call, parse_body({body, end})};
}

std::string answer_message(std::uint64_t call, Result<Json> answer) {
  if (!answer) return to_json_text({{"call", call}, {"error", answer.error()}});
  return to_json_text({{"call", call}, {"result", std::move(*answer)}});
}

std::string callback_message(std::uint64_t callback, const Json& payload) {
  return to_json_text({{"callback", callback}, {"payload", payload}});
}

}  // namespace tovali
