/*
 * These tests play several devices that upload progress, drafts and attempts for one course, then
 * check what the server gives back. The first covers the merging of answers and the totals made
 * from them. The second resets the course between older and newer work and checks both modes, the
 * drafts and the attempts. Times are fixed minutes within one hour, so the order of events does
 * not depend on when the tests run.
 */
#include "server/testing/service_fixture.h"

namespace tovali::server {
namespace {

// Takes a single digit, 0 to 9, because the zero before it is fixed: 5 gives 10:05.
std::string at_minute(int minute) {
  return "2026-01-01T10:0" + std::to_string(minute) + ":00.000Z";
}

// The answers share one chapter and one module, so the totals of both levels must come out equal.
Json answered(const std::string& exercise, int score, int minute) {
  const Json hierarchy = {{"chapterId", "ch"}, {"moduleIds", {"m"}}};
  return {{"id", exercise},
          {"type", "EXERCISE_COMPLETE"},
          {"timestamp", at_minute(minute)},
          {"data", {{"score", score}, {"exercise", {{"hierarchy", hierarchy}}}}}};
}

class ProgressTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    token = sign_in("learner");
  }

  void upload(const std::string& mode, const std::vector<Json>& actions) {
    answer(token, "POST /user-progress-actions/sync",
           {{"courseId", "c"}, {"mode", mode}, {"details", actions}});
  }

  Json pull(const std::string& what, const std::string& mode, const std::string& version = "0") {
    return answer(token, "GET /user-progress-" + what + "/get/c", {},
                  {{"mode", mode}, {"version", version}});
  }

  // The helpers sign their calls with this token, so assigning another one switches the user for
  // the calls that follow.
  std::string token;
};

TEST_F(ProgressTest, TheNewestAnswersOfAllDevicesMakeTheTotals) {
  // For "one" the 5 points from minute 3 must outlast the 0 from minute 1, though the latter is
  // uploaded afterwards. With 2 for "two" that makes 7 points from 2 exercises.
  upload("test", {answered("one", 5, 3)});
  upload("test", {answered("one", 0, 1), answered("two", 2, 2)});
  // The uploaded score of 2 is wrong on purpose and the module and chapter are empty, so the
  // expected 7 can come from nowhere but the actions.
  answer(token, "POST /user-progress-stats/sync", R"([{"courseId": "c", "mode": "test",
    "course": {"maxScore": 9, "currentScore": 2}, "modules": {"m": {}}, "chapters": {"ch": {}}}])"_json);

  Json stats = pull("stats", "test");
  const Json caller = answer(token, "GET /auth/getme");
  EXPECT_EQ(stats["data"]["userId"], caller["id"]);
  EXPECT_EQ(stats["data"]["courseId"], "c");
  EXPECT_EQ(stats["data"]["course"],
            R"({"maxScore": 9, "currentScore": 7, "exercisesCompleted": 2})"_json);
  EXPECT_EQ(stats["data"]["modules"]["m"]["currentScore"], 7);
  EXPECT_EQ(stats["data"]["chapters"]["ch"]["currentScore"], 7);
  // Actions and stats share one version per mode, so the version from the stats also shows that
  // the actions are up to date.
  EXPECT_FALSE(pull("actions", "test", to_text(stats["progressVersion"])).contains("data"));

  token = sign_in("creator");
  EXPECT_FALSE(pull("actions", "test").contains("data"));
}

TEST_F(ProgressTest, AResetWipesBothModesButNotWhatCameAfterIt) {
  const auto save_draft = [&](const std::string& chapter, std::int64_t saved_at) {
    answer(token, "POST /user-learn-sessions/sync",
           {{"courseId", "c"}, {"chapterId", chapter}, {"draft", {{"savedAt", saved_at}}}});
  };
  const auto save_attempt = [&](const std::string& id, int minute) {
    const Json attempt = {{"attemptId", id}, {"courseId", "c"}, {"completedAt", at_minute(minute)}};
    // Json::array is spelled out because braces around a single value can turn into the value
    // itself and not a list.
    answer(token, "POST /attempt-history/sync", {{"attempts", Json::array({attempt})}});
  };
  const auto drafts = [&] { return answer(token, "GET /user-learn-sessions/list/c")["data"]; };
  const auto attempts = [&] { return answer(token, "GET /attempt-history/sync")["data"]; };
  // In milliseconds these fall in November 2023 and January 2027, on either side of the reset at
  // 10:05 on the first of January 2026.
  constexpr std::int64_t before_reset = 1'700'000'000'000;
  constexpr std::int64_t after_reset = 1'800'000'000'000;

  upload("learn", {answered("before", 1, 1)});
  upload("test", {answered("before", 1, 1), answered("after", 1, 6)});
  save_draft("ch", before_reset);
  save_attempt("a", 2);
  EXPECT_EQ(drafts().size(), 1U);
  EXPECT_EQ(attempts().size(), 1U);
  const std::string other = sign_in("creator");
  EXPECT_EQ(answer(other, "GET /user-learn-sessions/list/c")["data"], Json::array());
  EXPECT_EQ(answer(other, "GET /attempt-history/sync")["data"], Json::array());

  // The reset is sent in learn mode alone, yet the test-mode action from minute 1 has to go too.
  upload("learn", {{{"id", "c"}, {"type", "COURSE_RESET"}, {"timestamp", at_minute(5)}}});
  // Work from before the reset that another device sends only now.
  upload("learn", {answered("late upload", 1, 2)});
  save_draft("ch", before_reset);
  save_attempt("late", 3);

  EXPECT_EQ(pull("actions", "learn")["data"]["details"], Json::array());
  // The action from minute 6 was uploaded before the reset but happened after it, so it has to
  // stay.
  const Json kept = pull("actions", "test")["data"]["details"];
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(kept[0]["id"], "after");
  EXPECT_EQ(drafts(), Json::array());
  EXPECT_EQ(attempts(), Json::array());

  // The reset must not block later work: this draft and attempt are dated after it.
  save_draft("ch2", after_reset);
  save_attempt("new", 6);
  ASSERT_EQ(drafts().size(), 1U);
  EXPECT_EQ(drafts()[0]["chapterId"], "ch2");
  ASSERT_EQ(attempts().size(), 1U);
  EXPECT_EQ(attempts()[0]["attemptId"], "new");
}

}  // namespace
}  // namespace tovali::server
