/*
 * Exercises the course service through requests such as "POST /course", from writing a course to
 * finding it in the public list. Every test starts from the course that SetUp builds: module m,
 * its sub-module s, and in that a chapter ch with the exercises e1 and e2. The tests cover the
 * records that learners read, the undoing of a refused request, access to a course before it is
 * submitted, and how approval and filters decide what is listed.
 */
#include "server/testing/service_fixture.h"

namespace tovali::server {
namespace {

class CoursesTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    creator = sign_in("creator");
    id = answer(creator, "POST /course", {{"courseName", "Mail"}, {"screenReader", "JAWS"}})["id"];
    course = "/course/" + id;
    answer(creator, "POST " + course + "/module",
           R"({"id": "m", "name": "M", "subModules": [{"id": "s", "name": "S"}]})"_json);
    // The path names m, but the chapter's subModuleId puts it under s. Directly under m it would
    // be refused, because m has a sub-module.
    answer(creator, "POST " + course + "/module/m/chapter", chapter);
  }

  bool is_listed(const Parameters& filters = {}) {
    // The empty token stands for a visitor who has not signed in.
    for (const Json& payload : answer("", "GET /public/courses", {}, filters)) {
      if (payload["course"]["id"] == id) return true;
    }
    return false;
  }

  // The sample holds input that has to be converted: the score is text, one option is blank, and
  // the orderIndex values put e2 before e1 although e1 is sent first.
  const Json chapter = R"({"id": "ch", "name": "Ch", "subModuleId": "s", "exercises": {
    "conceptual": [{"id": "e1", "type": "mcq_single", "question": "Q", "score": "2.5", "orderIndex": 1,
      "options": [{"text": "No"}, {"text": " "}, {"text": "Yes", "isCorrect": true}]}],
    "actionBased": [{"id": "e2", "question": "Do", "steps": ["save_file"], "orderIndex": 0}]}})"_json;
  std::string creator;
  std::string id;
  std::string course;
};

TEST_F(CoursesTest, AuthoringRequestsBecomeLearnerRecords) {
  // Sends the same chapter again; totalChapters below must still be 1.
  answer(creator, "POST " + course + "/module/s/chapter", chapter);
  // Carries a name only, so the path's s becomes the parent, and the exercises must survive.
  answer(creator, "PATCH " + course + "/module/s/chapter/ch", {{"name", "Renamed"}});

  Json payload = answer(creator, "GET " + course);
  EXPECT_EQ(payload["modules"][0]["submoduleIds"], Json::array({"s"}));
  EXPECT_FALSE(payload["modules"][0].contains("chapterIds"));
  EXPECT_EQ(payload["course"]["totalChapters"], 1);
  EXPECT_EQ(payload["chapters"][0]["title"], "Renamed");
  EXPECT_EQ(payload["chapters"][0]["exerciseIds"], Json::array({"e2", "e1"}));
  // e2 has position 0 and e1 position 1, so this is e1, the question with options.
  Json question = payload["exercises"][1];
  EXPECT_EQ(question["options"], Json::array({"No", "Yes"}));
  EXPECT_EQ(question["answer"], "Yes");
  EXPECT_EQ(question["data"]["score"], 2.5);
  // With the blank option dropped, "Yes" moves from index 2 to index 1, and the correct answer
  // must point at it there.
  EXPECT_EQ(question["data"]["templateData"]["correct"],
            question["data"]["templateData"]["options"][1]["id"]);

  answer(
      creator, "PATCH " + course + "/module/m",
      R"({"name": "M", "subModules": [{"id": "s", "name": "S"}, {"id": "t", "name": "T"}]})"_json);
  EXPECT_EQ(status(creator, "DELETE " + course + "/module/t"), 200);
  EXPECT_EQ(answer(creator, "GET " + course)["modules"][0]["submoduleIds"], Json::array({"s"}));

  // Leaving out subModules removes s, and with it the chapter and both exercises. The DELETE that
  // follows therefore finds no s.
  answer(creator, "PATCH " + course + "/module/m", {{"name", "Without sub-modules"}});
  EXPECT_EQ(answer(creator, "GET " + course)["exercises"], Json::array());
  EXPECT_EQ(status(creator, "DELETE " + course + "/module/s"), 404);
}

TEST_F(CoursesTest, ARefusedRequestChangesNothing) {
  const Json before = answer(creator, "GET " + course);
  Json takes_a_samples_id = chapter;
  takes_a_samples_id["id"] = "second";
  // The conflict comes late on purpose: by then the chapter "second" is stored and e1 has moved
  // into it from ch. The payload equals the earlier one only if both steps are undone.
  takes_a_samples_id["exercises"]["actionBased"][0]["id"] = "home-row-bumps";
  EXPECT_EQ(status(creator, "POST " + course + "/module/m/chapter", takes_a_samples_id), 409);
  EXPECT_EQ(answer(creator, "GET " + course), before);
}

TEST_F(CoursesTest, OnlyItsAuthorReachesACourseThatIsNotSubmitted) {
  const std::string draft = answer(creator, "POST " + course + "/draft")["id"];
  const std::string exercises = course + "/module/s/chapter/ch/exercise";
  // The admin is refused like the learner, because the course has no review yet.
  for (const std::string& other : {sign_in("learner"), sign_in("admin")}) {
    for (const std::string& request :
         {"GET " + course, "PATCH " + course, "POST " + course + "/module",
          "PATCH " + course + "/module/m", "DELETE " + course + "/module/m",
          "POST " + course + "/module/s/chapter", "PATCH " + course + "/module/s/chapter/ch",
          "DELETE " + course + "/module/s/chapter/ch", "POST " + exercises,
          "PATCH " + exercises + "/e1", "DELETE " + exercises + "/e1", "GET " + course + "/draft",
          "POST " + course + "/draft", "POST " + course + "/draft/" + draft + "/submit",
          "POST " + course + "/draft/" + draft + "/review/r/approve"}) {
      // No body is given and "r" names no review, so a 403 also shows that access is decided
      // before the content or the review id is looked at.
      EXPECT_EQ(status(other, request), 403) << request;
      EXPECT_EQ(status("", request), 401) << request;
    }
  }
  const std::string learner = sign_in("learner");
  // A learner is not an author, so these are refused even though they touch nobody else's course.
  for (const char* request : {"POST /course", "GET /course/my-courses", "GET /course/reviews"}) {
    EXPECT_EQ(status(learner, request, {{"courseName", "Mine"}}), 403) << request;
  }
}

TEST_F(CoursesTest, AReviewOfTheLatestVersionMakesACoursePublic) {
  const Json draft = answer(creator, "POST " + course + "/draft");
  const std::string draft_path = course + "/draft/" + text_member(draft, "id");
  answer(creator, "POST " + draft_path + "/submit", draft);
  const std::string reviewer = sign_in("reviewer");
  // Submitting gives the course a review, which makes it one that the reviewer manages.
  EXPECT_EQ(answer(reviewer, "GET /course/my-courses").size(), 1U);

  // Fetched anew on each call, so it carries the current lockVersion, while before_the_edit keeps
  // the old one.
  const auto review = [&] { return answer(reviewer, "GET /course/reviews")[0]; };
  const auto approve = [&](const std::string& token, const Json& seen) {
    return status(
        token, "POST " + draft_path + "/review/" + text_member(seen, "id") + "/approve",
        {{"reviewLockVersion", seen["lockVersion"]}, {"draftLockVersion", seen["lockVersion"]}});
  };
  const Json before_the_edit = review();
  // Removing an exercise raises the course's lock_version, so an approval based on the earlier
  // reading gets 409.
  answer(creator, "DELETE " + course + "/module/s/chapter/ch/exercise/e1");
  EXPECT_EQ(approve(reviewer, before_the_edit), 409);
  // The version is current here, so the refusal is about the caller: authors cannot approve their
  // own course.
  EXPECT_EQ(approve(creator, review()), 403);
  EXPECT_FALSE(is_listed());
  EXPECT_EQ(approve(reviewer, review()), 200);

  // The language was never sent and defaults to "en", JAWS is one of the two wanted readers, and
  // the course names no os, so it passes for Linux.
  EXPECT_TRUE(is_listed({{"language", "en"}, {"screenReader", "NVDA, JAWS"}, {"os", "Linux"}}));
  EXPECT_FALSE(is_listed({{"screenReader", "NVDA"}}));
  EXPECT_FALSE(is_listed({{"language", "hi"}}));
  // "All" leaves the reader open, so NVDA now matches. The edit keeps the course's status, and it
  // stays listed.
  answer(creator, "PATCH " + course, {{"screenReader", "All"}});
  EXPECT_TRUE(is_listed({{"screenReader", "NVDA"}}));
}

}  // namespace
}  // namespace tovali::server
