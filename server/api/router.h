#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/api/caller.h"
#include "server/api/reply.h"

namespace tovali::server {

using Parameters = std::map<std::string, std::string>;

struct Request {
  std::string method;
  std::string path;
  Parameters query;
  std::string token;
  std::string body;
};

/// Runs a slow step that touches no shared state, such as a password check, while other requests
/// go on. It ends the request's transaction, so a handler takes it before writing anything.
using OutsideLock = std::function<void(const std::function<void()>& step)>;

/// A request that passed its route's access rule.
struct Call {
  Caller caller;
  Json body;
  /// From the path and the query; the path wins.
  Parameters parameters;
  OutsideLock outside_lock;

  std::string parameter(const std::string& name) const;
};

enum class Access { anyone, signed_in, author, reviewer };

Outcome<void> check_access(Access access, const std::optional<Caller>& caller);

class Router {
 public:
  using Handler = std::function<Reply(const Call&)>;

  /// In a pattern ":name" takes one segment and "*name" all that follow. The first match wins.
  void add(std::string method, std::string_view pattern, Access access, Handler handler);
  /// `body` is the request's body as parsed beforehand, nothing when it is no JSON.
  Reply dispatch(const Request& request, std::optional<Json> body,
                 const std::optional<Caller>& caller, const OutsideLock& outside_lock) const;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> pattern;
    Access access;
    Handler handler;
  };
  std::vector<Route> routes_;
};

}  // namespace tovali::server
