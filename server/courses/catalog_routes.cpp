/*
 * Answers the requests that read courses: the public catalog, the caller's own list and a single
 * course. Both lists go through listing, which walks over the stored courses, keeps those that
 * pass the route's rule and the request's filters, and builds a full payload for each. The single
 * course is guarded by library.readable instead and takes no filters.
 */
#include <algorithm>
#include <set>

#include "server/api/text.h"
#include "server/courses/routes.h"

namespace tovali::server {
namespace {

/// The entries of a comma-separated list; none when it leaves the choice open.
std::set<std::string> choices_in(const std::string& list) {
  std::set<std::string> choices;
  // " JAWS, nvda," becomes {"jaws", "nvda"}: the empty entry after the last comma is erased below,
  // and an "all" anywhere empties the set.
  for (const std::string& entry : split(list, ',')) choices.insert(lower_case(trimmed(entry)));
  choices.erase("");
  if (choices.contains("all")) choices.clear();
  return choices;
}

bool passes_filters(const Json& course, const Call& call) {
  return std::ranges::all_of(std::array{"language", "screenReader", "os"}, [&](const char* field) {
    const auto wanted = choices_in(call.parameter(field));
    const auto offered = choices_in(text_member(course["record"], field));
    // A field left open on either side passes, and otherwise one shared choice is enough. All
    // three fields must pass.
    return wanted.empty() || offered.empty() ||
           std::ranges::any_of(wanted,
                               [&](const auto& choice) { return offered.contains(choice); });
  });
}

Json listing(const CourseLibrary& library, const Call& call, const auto& is_listed) {
  Json payloads = Json::array();
  for (const Json& course : library.all()) {
    if (is_listed(course) && passes_filters(course, call)) {
      payloads.push_back(library.payload(course));
    }
  }
  return payloads;
}

}  // namespace

void add_catalog_routes(Router& router, const CourseLibrary& library) {
  router.add("GET", "/public/courses", Access::anyone,
             [&](const Call& call) { return listing(library, call, is_public); });

  router.add("GET", "/course/my-courses", Access::author, [&](const Call& call) {
    return listing(library, call, [&](const Json& course) { return manages(call.caller, course); });
  });

  router.add("GET", "/course/:course", Access::signed_in, [&](const Call& call) {
    return library.readable(call).map([&](const Json& course) { return library.payload(course); });
  });
}

}  // namespace tovali::server
