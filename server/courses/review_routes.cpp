/*
 * Takes a course from draft to approval. An author asks for a draft and gets its id and lock
 * version, then sends both back to submit it, which gives the course a review id. Reviewers list
 * the courses that have one and approve them by draft id, review id and version. Draft, review,
 * status and version all live in the course's one row, and submitting and approving each raise the
 * version.
 */
#include "server/courses/routes.h"
#include "server/storage/secrets.h"

namespace tovali::server {
namespace {

auto no_draft() { return refuse(Status::not_found, "This course has no draft"); }

auto stale() {
  return refuse(Status::conflict, "The course was changed meanwhile. Please reload and try again");
}

Reply draft_of(const Json& course) {
  if (course["draft_id"].is_null()) return no_draft();
  return Json{{"id", course["draft_id"]}, {"lockVersion", course["lock_version"]}};
}

Reply submit(Database& database, const Call& call, const Json& course) {
  if (course["draft_id"] != call.parameter("draft")) return no_draft();
  // A course submitted at version 4 moves to 5, so sending the same request again is answered as
  // stale before its status is looked at.
  if (course["lock_version"] != member(call.body, "lockVersion")) return stale();
  if (course["status"] != course_status::draft) {
    return refuse(Status::conflict, "This course has been submitted already");
  }
  database.run(
      "UPDATE courses SET status = ?, review_id = ?, lock_version = lock_version + 1 WHERE id = ?",
      {course_status::submitted, random_hex(12), course["id"]});
  return success();
}

/// A review shares its draft's version, so an edit made since the reviewer looked voids both.
Reply approve(Database& database, const Call& call, const Json& course) {
  if (course["draft_id"] != call.parameter("draft")) return no_draft();
  // The review id stays in the row after approval, so the status has to be tested as well: a
  // second approval finds "reviewed" and is refused.
  if (course["review_id"] != call.parameter("review") ||
      course["status"] != course_status::submitted) {
    return refuse(Status::not_found, "This course is not waiting for review");
  }
  for (const char* version : {"draftLockVersion", "reviewLockVersion"}) {
    if (course["lock_version"] != member(call.body, version)) return stale();
  }
  database.run("UPDATE courses SET status = ?, lock_version = lock_version + 1 WHERE id = ?",
               {course_status::reviewed, course["id"]});
  return success();
}

}  // namespace

void add_review_routes(Router& router, const CourseLibrary& library) {
  // The handlers keep references to the library and its database beyond this call, so both must
  // outlive the router.
  Database& database = library.database;

  router.add("GET", "/course/:course/draft", Access::author, [&](const Call& call) {
    // A caller who may review need not pass the `owned` lookup to see a draft.
    return (call.caller.may_review() ? library.readable(call) : library.owned(call))
        .and_then(draft_of);
  });

  router.add("POST", "/course/:course/draft", Access::author, [&](const Call& call) {
    return library.owned(call).and_then([&](Json course) {
      // Asking again returns the draft that is there, with the same id. Neither the status nor the
      // lock version changes here.
      if (course["draft_id"].is_null()) course["draft_id"] = random_hex(12);
      database.run("UPDATE courses SET draft_id = ? WHERE id = ?",
                   {course["draft_id"], course["id"]});
      return draft_of(course);
    });
  });

  router.add("POST", "/course/:course/draft/:draft/submit", Access::author, [&](const Call& call) {
    return library.owned(call).and_then(
        [&](const Json& course) { return submit(database, call, course); });
  });

  router.add("GET", "/course/reviews", Access::reviewer, [&](const Call& call) {
    // The given status is the left operand and the row's own status is in the list, so a row
    // matches when the two are equal. Approved courses can still be found, as their review id is
    // kept.
    return Json(database.rows(
        "SELECT review_id AS id, id AS courseId, draft_id AS draftId, lock_version AS lockVersion "
        "FROM courses WHERE review_id IS NOT NULL AND ? IN ('', status)",
        {call.parameter("status")}));
  });

  router.add("POST", "/course/:course/draft/:draft/review/:review/approve", Access::reviewer,
             [&](const Call& call) {
               return library.readable(call).and_then(
                   [&](const Json& course) { return approve(database, call, course); });
             });
}

}  // namespace tovali::server
