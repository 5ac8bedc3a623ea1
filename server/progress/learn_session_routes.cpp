/*
 * Keeps the draft of a chapter for a user, with a version number that rises with each accepted
 * upload. Clearing stores a null draft and keeps the row, so the version still rises and other
 * devices can tell that something changed. Reading one chapter gives its draft if the client's
 * version is behind; listing a course gives the drafts that are not null.
 */
#include "server/api/text.h"
#include "server/progress/routes.h"

namespace tovali::server {

void add_learn_session_routes(Router& router, Database& database) {
  // A draft's savedAt counts milliseconds while reset_at is a text time, so the statement turns
  // both into Julian days before comparing them.
  router.add("POST", "/user-learn-sessions/sync", Access::signed_in,
             [&](const Call& call) -> Reply {
               const std::string course_id = text_member(call.body, "courseId");
               const std::string chapter_id = text_member(call.body, "chapterId");
               // Nothing but a JSON true clears. No draft is needed then, and one sent along is
               // ignored.
               const bool clears = member(call.body, "clear") == true;
               const Json& draft = member(call.body, "draft");
               if (course_id.empty() || chapter_id.empty() || !(clears || draft.is_object())) {
                 return refuse(Status::bad_request, "A course, a chapter and a draft are required");
               }
               // A draft saved before the course was reset arrives late from another device.
               const auto stored = database.row(
                   "WITH kept (draft) AS (SELECT ?4 WHERE NOT EXISTS (SELECT 1 FROM progress "
                   "  WHERE (user_id, course_id) = (?1, ?2) AND julianday(reset_at) > "
                   "  julianday((?4 ->> 'savedAt') / 1000.0, 'unixepoch'))) "
                   "INSERT INTO learn_sessions VALUES (?1, ?2, ?3, 1, (SELECT draft FROM kept)) "
                   "ON CONFLICT DO UPDATE SET version = version + 1, draft = excluded.draft "
                   "RETURNING version",
                   {call.caller.user_id, course_id, chapter_id, clears ? Json() : draft});
               // The insert writes a row even when kept is empty, which makes the draft null, so
               // there is a version to read here: 1 for a chapter's first upload, 2 for the next.
               return Json{{"success", true}, {"sessionVersion", stored->at("version")}};
             });

  router.add("GET", "/user-learn-sessions/get/:course/:chapter", Access::signed_in,
             [&](const Call& call) {
               Json answer = success();
               // A client at version 3 gets a bare success while the row is at 3, and the draft
               // once it is at 4.
               const auto newer = database.row(
                   "SELECT draft AS data, version AS sessionVersion FROM learn_sessions "
                   "WHERE (user_id, course_id, chapter_id) = (?, ?, ?) AND version > ?",
                   {call.caller.user_id, call.parameter("course"), call.parameter("chapter"),
                    leading_integer(call.parameter("version"))});
               if (newer) copy_members(*newer, answer, {"data", "sessionVersion"});
               return answer;
             });

  router.add("GET", "/user-learn-sessions/list/:course", Access::signed_in, [&](const Call& call) {
    // Cleared chapters keep their row, so without the test for null they would be listed too.
    const auto sessions = database.rows(
        "SELECT chapter_id AS chapterId, draft, version AS sessionVersion FROM learn_sessions "
        "WHERE (user_id, course_id) = (?, ?) AND draft IS NOT NULL",
        {call.caller.user_id, call.parameter("course")});
    return Json{{"success", true}, {"data", sessions}};
  });
}

}  // namespace tovali::server
