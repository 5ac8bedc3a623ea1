#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json.h"
#include "foundation/result.h"

/// The messages between a page and the native side; host_script.js is the other end.
///
///     from the page   page-started
///                     <call> {"command": ..., "args": {...}}
///     to the page     {"call": ..., "result": ...}   {"call": ..., "error": ...}
///                     {"callback": ..., "payload": ...}
///
/// The call's number stands outside the JSON, so that even a broken request can be answered.
namespace tovali {

inline constexpr std::string_view kPageStartedMessage = "page-started";
inline constexpr std::size_t kLargestRequestBytes = 256 << 20;

struct Request {
  std::string command;
  Json args;
};

struct NumberedRequest {
  std::uint64_t call;
  Result<Request> request;
};

/// Nothing when the message does not even carry a number to answer to.
std::optional<NumberedRequest> parse_request(std::string_view message);

std::string answer_message(std::uint64_t call, Result<Json> answer);
std::string callback_message(std::uint64_t callback, const Json& payload);

}  // namespace tovali
