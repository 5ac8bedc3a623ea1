/*
 * Merges the progress that a user's devices upload and serves the result back to them. Uploaded
 * actions go through merge_action, which settles clashes by time or hands a reset to reset_course;
 * uploaded stats replace the stored ones. A course has a progress row per mode, whose version
 * rises with uploads, and pull gives data to clients behind that version. Scores and exercise
 * counts within the stats are worked out from the stored actions at reading time. Raising the
 * version has to come first in an upload, because it creates the row that later statements rely
 * on.
 */
#include "server/api/text.h"
#include "server/progress/routes.h"

namespace tovali::server {
namespace {

/// One learner's progress in one course and mode.
struct Ledger {
  // Held by reference, so a ledger must not outlive the database.
  Database& database;
  std::string user_id;
  std::string course_id;
  // Either "test" or "learn", since ledger_of and reset_course give no other value.
  std::string mode;

  Ledger in_mode(std::string other) const { return {database, user_id, course_id, other}; }

  /// Binds the ledger's key to ?1, ?2 and ?3, and `more` from ?4 on.
  std::vector<Json> rows(std::string_view sql, const Database::Values& more = {}) const {
    Database::Values values{user_id, course_id, mode};
    values.insert(values.end(), more.begin(), more.end());
    return database.rows(sql, values);
  }

  /// Every upload counts, also one that changes nothing: its sender may have missed something
  /// newer.
  Json advance_version() const {
    // The statement returns a row whether it inserts or updates, so front() has something to read:
    // 1 on the first upload, 2 on the second.
    return rows(
               "INSERT INTO progress (user_id, course_id, mode, version) VALUES (?1, ?2, ?3, 1) "
               "ON CONFLICT DO UPDATE SET version = version + 1 RETURNING version")
        .front()["version"];
  }

  Json actions() const {
    Json list = Json::array();
    for (Json& row : rows("SELECT action FROM actions WHERE (user_id, course_id, mode) = "
                          "(?1, ?2, ?3) ORDER BY happened_at")) {
      list.push_back(std::move(row["action"]));
    }
    return list;
  }
};

// A missing or unknown mode counts as "learn". The user comes from the signed-in caller and not
// from the names sent.
Ledger ledger_of(Database& database, const Call& call, const Json& names) {
  return {database, call.caller.user_id, text_member(names, "courseId"),
          text_member(names, "mode") == "test" ? "test" : "learn"};
}

/// Only what happened before the reset goes: later work can arrive first, in a parallel request.
void reset_course(const Ledger& course, const std::string& time) {
  // Both modes get a new version, so a device that follows the other mode also notices the reset.
  // Raising it first creates the row if that mode has none yet, and reset_at needs that row.
  for (const Ledger& ledger : {course.in_mode("learn"), course.in_mode("test")}) {
    ledger.advance_version();
    // Resets can arrive out of order: with 10:05 stored, one from 10:03 changes nothing here.
    ledger.rows(
        "UPDATE progress SET reset_at = max(reset_at, ?4) "
        "WHERE (user_id, course_id, mode) = (?1, ?2, ?3)",
        {time});
    // An action at the very moment of the reset stays, in line with merge_action, which still
    // accepts one then.
    ledger.rows(
        "DELETE FROM actions WHERE (user_id, course_id, mode) = (?1, ?2, ?3) AND happened_at < ?4",
        {time});
  }
  // The mode is bound as ?3 but not used, so attempts go whatever their mode.
  course.rows(
      "DELETE FROM attempts WHERE user_id = ?1 AND attempt ->> 'courseId' = ?2 "
      "AND attempt ->> 'completedAt' < ?4",
      {time});
  // A chapter without a draft has no savedAt, which makes the comparison null, so its version
  // stays as it is.
  course.rows(
      "UPDATE learn_sessions SET draft = NULL, version = version + 1 "
      "WHERE (user_id, course_id) = (?1, ?2) "
      "AND julianday((draft ->> 'savedAt') / 1000.0, 'unixepoch') < julianday(?4)",
      {time});
}

/// Of two actions about the same thing the later one stays, whichever device uploads first.
Outcome<void> merge_action(const Ledger& ledger, Json action) {
  const std::string id = text_member(action, "id");
  const std::string type = text_member(action, "type");
  // SQLite rewrites the time in one UTC layout, so that comparing text compares times: 12:05+02:00
  // becomes 10:05:00.000Z. A time it cannot read gives null and leads to the refusal below.
  const std::string time =
      text_member(*ledger.database.row("SELECT strftime('%Y-%m-%dT%H:%M:%fZ', ?) AS time",
                                       {text_member(action, "timestamp")}),
                  "time");
  if (id.empty() || type.empty() || time.empty()) {
    return refuse(Status::bad_request, "Each action needs an id, a type and a timestamp");
  }
  // A reset is carried out and not stored as an action.
  if (type == "COURSE_RESET") {
    reset_course(ledger, time);
    return {};
  }
  // Replaces whatever user id the upload carried.
  action["userId"] = ledger.user_id;
  // Selecting from progress makes the insert depend on the reset: no row comes out if the reset is
  // later than the action. If the stored action is from 10:03, one from 10:01 is dropped; at equal
  // times the new one wins.
  ledger.rows(
      "INSERT INTO actions SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7 FROM progress "
      "WHERE (user_id, course_id, mode) = (?1, ?2, ?3) AND reset_at <= ?6 "
      "ON CONFLICT DO UPDATE SET happened_at = ?6, action = ?7 WHERE happened_at <= ?6",
      {id, type, time, action});
  return {};
}

/// Two devices each know only their own points, so what was earned is counted from the actions.
Json with_earned_totals(Json stats, const Json& actions) {
  struct Earned {
    double score = 0;
    int exercises = 0;
  };
  Earned in_course;
  // Chapters and modules share this map, so an id must not stand for one of each.
  std::map<Json, Earned> by_id;
  for (const Json& action : actions) {
    // merge_action lets no action without a type into the table, so this member can be read
    // without a check.
    if (action["type"] != "EXERCISE_COMPLETE") continue;
    const Json& data = member(action, "data");
    const Json& hierarchy = member(member(data, "exercise"), "hierarchy");
    const auto credit = [&](Earned& earned) {
      // An exercise without a numeric score still counts as completed.
      if (member(data, "score").is_number()) earned.score += data["score"].get<double>();
      ++earned.exercises;
    };
    credit(in_course);
    credit(by_id[member(hierarchy, "chapterId")]);
    for (const Json& id : list_member(hierarchy, "moduleIds")) credit(by_id[id]);
  }

  const auto write = [](Json& totals, const Earned& earned) {
    // Totals that are no object are left alone. In the others two members are overwritten and the
    // rest, such as maxScore, stays as uploaded.
    if (!totals.is_object()) return;
    totals["currentScore"] = earned.score;
    totals["exercisesCompleted"] = earned.exercises;
  };
  write(stats["course"], in_course);
  for (const char* level : {"modules", "chapters"}) {
    // The ids come from the stats, not from the actions. A chapter without completed exercises
    // gets a fresh entry, so its score and count become 0.
    for (auto& [id, totals] : stats[level].items()) write(totals, by_id[id]);
  }
  return stats;
}

/// Answers without data when the client's version is the newest.
template <typename ReadData>
Reply pull(Database& database, const Call& call, ReadData read_data) {
  const Ledger ledger = ledger_of(database, call, call.parameters);
  const auto found =
      ledger.rows("SELECT * FROM progress WHERE (user_id, course_id, mode) = (?1, ?2, ?3)");
  Json answer = success();
  if (found.empty()) return answer;
  answer["progressVersion"] = found[0]["version"];
  // A client at version 4 of 4 gets the version alone; one at 3 gets the data as well.
  if (found[0]["version"] <= leading_integer(call.parameter("version"))) return answer;
  if (Json data = read_data(ledger, found[0]["stats"]); !data.is_null()) {
    data.update(
        {{"userId", ledger.user_id}, {"courseId", ledger.course_id}, {"mode", ledger.mode}});
    answer["data"] = std::move(data);
  }
  return answer;
}

Reply upload_actions(Database& database, const Call& call) {
  const Ledger ledger = ledger_of(database, call, call.body);
  if (ledger.course_id.empty() || !member(call.body, "details").is_array()) {
    return refuse(Status::bad_request, "A course id and a list of actions are required");
  }
  // Has to come before the merging: merge_action selects from the progress row, so without it the
  // first upload to a course would store no actions.
  ledger.advance_version();
  for (const Json& action : call.body["details"]) {
    if (auto merged = merge_action(ledger, action); !merged) return refusal_of(merged);
  }
  return success();
}

Reply upload_stats(Database& database, const Call& call) {
  if (!call.body.is_array()) return refuse(Status::bad_request, "A list of stats is required");
  for (const Json& stats : call.body) {
    const Ledger ledger = ledger_of(database, call, stats);
    const auto has = [&](const char* name) { return member(stats, name).is_object(); };
    if (ledger.course_id.empty() || !has("course") || !has("modules") || !has("chapters")) {
      return refuse(Status::bad_request, "Stats need a course id and the totals of each level");
    }
    Json kept;
    // The course id and mode are not kept here, as pull adds them again from the ledger.
    copy_members(stats, kept, {"course", "modules", "chapters", "createdAt", "updatedAt"});
    ledger.advance_version();
    ledger.rows("UPDATE progress SET stats = ?4 WHERE (user_id, course_id, mode) = (?1, ?2, ?3)",
                {kept});
  }
  return success();
}

}  // namespace

void add_progress_routes(Router& router, Database& database) {
  router.add("POST", "/user-progress-actions/sync", Access::signed_in,
             [&](const Call& call) { return upload_actions(database, call); });
  router.add("POST", "/user-progress-stats/sync", Access::signed_in,
             [&](const Call& call) { return upload_stats(database, call); });

  router.add("GET", "/user-progress-actions/get/:courseId", Access::signed_in,
             [&](const Call& call) {
               return pull(database, call, [](const Ledger& ledger, const Json&) {
                 return Json{{"details", ledger.actions()}};
               });
             });
  router.add("GET", "/user-progress-stats/get/:courseId", Access::signed_in, [&](const Call& call) {
    return pull(database, call, [](const Ledger& ledger, const Json& stats) {
      // Null makes pull leave out the data.
      return stats.is_null() ? stats : with_earned_totals(stats, ledger.actions());
    });
  });
}

}  // namespace tovali::server
