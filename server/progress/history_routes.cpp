/*
 * Takes in lists of attempts and learning events, and gives the attempts back to the user's
 * devices. Both uploads run through store_batch and differ in the list, the id member and the
 * insert statement they give it. Reading goes by a cursor: a client sends back the last one it got
 * and receives the attempts with a higher sequence number.
 */
#include "server/api/text.h"
#include "server/progress/routes.h"

namespace tovali::server {
namespace {

/// Stores each entry of a list under its own id, so that a repeated upload does no harm.
/// Gives the ids.
Reply store_batch(Database& database, const Call& call, const std::string& list_name,
                  const std::string& id_name, std::string_view insert) {
  const Json& entries = member(call.body, list_name);
  if (!entries.is_array()) {
    return refuse(Status::bad_request, "A list of " + list_name + " is required");
  }
  Json ids = Json::array();
  for (const Json& entry : entries) {
    const std::string id = text_member(entry, id_name);
    if (id.empty()) return refuse(Status::bad_request, "An entry has no " + id_name);
    database.run(insert, {call.caller.user_id, id, entry});
    // The id is listed even if the insert skipped the entry, so the answer does not tell stored
    // entries from skipped ones.
    ids.push_back(id);
  }
  return ids;
}

Json attempts_since_cursor(Database& database, const Call& call) {
  // With no newer rows the client gets its own cursor back. From 12, rows 13 and 15 move it to 15,
  // and asking again from 15 leaves it there.
  std::int64_t cursor = leading_integer(call.parameter("since"));
  Json attempts = Json::array();
  for (Json& row :
       database.rows("SELECT * FROM attempts WHERE user_id = ? AND sequence > ? ORDER BY sequence",
                     {call.caller.user_id, cursor})) {
    cursor = row["sequence"];
    Json& attempt = attempts.emplace_back(std::move(row["attempt"]));
    attempt["updatedAt"] = text_member(attempt, "completedAt");
  }
  return {{"success", true}, {"cursor", std::to_string(cursor)}, {"data", attempts}};
}

}  // namespace

void add_history_routes(Router& router, Database& database) {
  // The lookup leaves out the mode, so a reset recorded in either mode counts. After a reset at
  // 10:05 an attempt completed at 10:02 is skipped, while one completed at exactly that time is
  // stored.
  router.add("POST", "/attempt-history/sync", Access::signed_in, [&](const Call& call) {
    // An attempt made before the course was reset arrives late from another device.
    return store_batch(database, call, "attempts", "attemptId",
                       "INSERT OR IGNORE INTO attempts SELECT NULL, ?1, ?2, ?3 WHERE NOT EXISTS "
                       "(SELECT 1 FROM progress WHERE user_id = ?1 AND "
                       "course_id = ?3 ->> 'courseId' AND reset_at > ?3 ->> 'completedAt')")
        .map([](const Json& ids) {
          return Json{{"success", true}, {"uploadedAttemptIds", ids}};
        });
  });

  router.add("GET", "/attempt-history/sync", Access::signed_in,
             [&](const Call& call) { return attempts_since_cursor(database, call); });

  router.add("POST", "/learner/events", Access::signed_in, [&](const Call& call) {
    return store_batch(database, call, "events", "clientEventId",
                       "INSERT OR IGNORE INTO learning_events VALUES (?, ?, ?)")
        .map([](const Json&) { return success(); });
  });
}

}  // namespace tovali::server
