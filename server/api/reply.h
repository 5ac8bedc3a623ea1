#pragma once

#include <string>
#include <tl/expected.hpp>
#include <utility>

#include "server/api/json.h"

namespace tovali::server {

enum class Status {
  bad_request = 400,
  unauthorized = 401,
  forbidden = 403,
  not_found = 404,
  conflict = 409,
  too_many_requests = 429,
  server_error = 500,
  unavailable = 503,
};

/// Why a request was not carried out; the client shows `message` to the user.
struct Refusal {
  Status status;
  std::string message;
  /// What the request wrote before it was refused is otherwise rolled back.
  bool keeps_changes = false;
};

template <typename T>
using Outcome = tl::expected<T, Refusal>;
using Reply = Outcome<Json>;

inline tl::unexpected<Refusal> refuse(Status status, std::string message) {
  return tl::make_unexpected(Refusal{status, std::move(message)});
}

template <typename T>
tl::unexpected<Refusal> refusal_of(const Outcome<T>& outcome) {
  return tl::make_unexpected(outcome.error());
}

inline Json success() { return {{"success", true}}; }

}  // namespace tovali::server
