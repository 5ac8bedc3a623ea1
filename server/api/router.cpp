/*
 * Finds the route for a request, checks the caller's access and hands the body and parameters to
 * its handler. Routes are tried in the order they were added, and the first whose method and
 * pattern match decides, even when it refuses.
 */
#include "server/api/router.h"

#include "server/api/text.h"

namespace tovali::server {
namespace {

std::optional<Parameters> match(const std::vector<std::string>& pattern,
                                const std::vector<std::string>& segments) {
  if (segments.size() < pattern.size()) return std::nullopt;
  Parameters found;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Takes the rest of the path: `*file` on the segments a, b and c yields `file` = a/b/c. It
    // needs at least one segment, as shorter paths were turned away above.
    if (pattern[i].starts_with('*')) {
      std::string& rest = found[pattern[i].substr(1)] = segments[i];
      while (++i < segments.size()) rest += "/" + segments[i];
      return found;
    }
    if (pattern[i].starts_with(':')) {
      found[pattern[i].substr(1)] = segments[i];
    } else if (pattern[i] != segments[i]) {
      return std::nullopt;
    }
  }
  if (segments.size() != pattern.size()) return std::nullopt;
  return found;
}

}  // namespace

std::string Call::parameter(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? std::string() : found->second;
}

Outcome<void> check_access(Access access, const std::optional<Caller>& caller) {
  if (access == Access::anyone) return {};
  if (!caller) return refuse(Status::unauthorized, "Session is invalid or expired");
  if (access == Access::author && !caller->may_author()) {
    return refuse(Status::forbidden, "Only course creators may do this");
  }
  if (access == Access::reviewer && !caller->may_review()) {
    return refuse(Status::forbidden, "Only reviewers may do this");
  }
  return {};
}

void Router::add(std::string method, std::string_view pattern, Access access, Handler handler) {
  routes_.push_back({std::move(method), split(pattern, '/'), access, std::move(handler)});
}

Reply Router::dispatch(const Request& request, std::optional<Json> body,
                       const std::optional<Caller>& caller, const OutsideLock& outside_lock) const {
  const auto segments = split(request.path, '/');
  for (const Route& route : routes_) {
    if (route.method != request.method) continue;
    auto parameters = match(route.pattern, segments);
    if (!parameters) continue;
    // Comes before the check of the body, so a caller without a session gets 401 from a protected
    // route even for broken JSON.
    if (auto allowed = check_access(route.access, caller); !allowed) return refusal_of(allowed);

    if (!body) return refuse(Status::bad_request, "The request body is not valid JSON");
    // insert keeps what is there, so a query value cannot replace a path parameter of the same
    // name.
    parameters->insert(request.query.begin(), request.query.end());
    // Without a caller the handler sees empty ids and an empty role, which happens only on routes
    // open to anyone.
    return route.handler(
        {caller.value_or(Caller{}), std::move(*body), std::move(*parameters), outside_lock});
  }
  return refuse(Status::not_found, "There is no such address");
}

}  // namespace tovali::server
