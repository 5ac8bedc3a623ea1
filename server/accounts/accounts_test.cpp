#include <sstream>

#include "server/testing/service_fixture.h"

namespace tovali::server {
namespace {

class AccountsTest : public ServiceTest {
 protected:
  std::string request_login_code() {
    answer("", "POST /auth/generate-login-otp", {{"emailOrPhone", "learner@tovali.test"}});
    std::ifstream outbox(settings.data_folder / "outbox.jsonl");
    std::string last;
    for (std::string line; std::getline(outbox, line);) last = line;
    return Json::parse(last)["code"];
  }

  int reset_password(const std::string& code) {
    return status(
        "", "POST /auth/reset-password",
        {{"emailOrPhone", "learner@tovali.test"}, {"otp", code}, {"newPassword", "second one"}});
  }
};

TEST_F(AccountsTest, ClientsCannotGrantThemselvesARoleOrAVerifiedContact) {
  Json details = R"({"name": "Mala", "phone": "9876543210", "password": "long enough",
    "isAdmin": true, "phoneVerified": true,
    "customProps": {"tovali": {"role": "content_admin", "gender": "female"}}})"_json;
  answer("", "POST /auth/register", details);
  EXPECT_EQ(status("", "POST /auth/register", details), 409);

  const Json session = answer("", "POST /auth/login",
                              {{"emailOrPhone", "+91 98765 43210"}, {"password", "long enough"}});
  const Json user = answer(session["accessToken"], "POST /auth/editme", Json::array({details}));
  EXPECT_EQ(user["customProps"]["tovali"], R"({"role": "learner", "gender": "female"})"_json);
  EXPECT_EQ(user["phoneVerified"], false);
  EXPECT_EQ(status(session["accessToken"], "GET /course/my-courses"), 403);
}

TEST_F(AccountsTest, ARefusedContactDoesNotHoldBackCourseData) {
  const std::string token = sign_in("learner");
  EXPECT_EQ(status(token, "POST /auth/editme", R"([{"email": "creator@tovali.test",
    "customProps": {"tovali": {"enrolledCourses": ["c"]}}}])"_json),
            409);

  const Json user = answer(token, "GET /auth/getme");
  EXPECT_EQ(user["email"], "learner@tovali.test");
  EXPECT_EQ(user["customProps"]["tovali"]["enrolledCourses"], Json::array({"c"}));
}

TEST_F(AccountsTest, ATokenOutlivesARestartButNotASignOutAndIsNotStored) {
  const std::string token = sign_in("learner");
  restart();
  EXPECT_EQ(status(token, "GET /auth/getme"), 200);

  std::ostringstream stored;
  stored << std::ifstream(settings.data_folder / "tovali.sqlite", std::ios::binary).rdbuf();
  EXPECT_NE(stored.str().find("learner@tovali.test"), std::string::npos);
  EXPECT_EQ(stored.str().find(token), std::string::npos);
  EXPECT_EQ(stored.str().find(password), std::string::npos);

  answer(token, "POST /auth/logout");
  EXPECT_EQ(status(token, "GET /auth/getme"), 401);
}

TEST_F(AccountsTest, ALoginCodeResetsThePasswordOnceAndEndsEverySession) {
  const std::string code = request_login_code();
  EXPECT_EQ(reset_password("wrong"), 400);
  const std::string token = sign_in("learner");

  EXPECT_EQ(reset_password(code), 200);
  EXPECT_EQ(reset_password(code), 400);
  EXPECT_EQ(status(token, "GET /auth/getme"), 401);
  answer("", "POST /auth/login", {{"emailOrPhone", "9000000001"}, {"password", "second one"}});
}

TEST_F(AccountsTest, GuessingVoidsACode) {
  const std::string code = request_login_code();
  const auto verify = [&](const std::string& otp) {
    return status("", "POST /auth/verify-login-otp",
                  {{"emailOrPhone", "learner@tovali.test"}, {"otp", otp}});
  };
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(verify("wrong"), 400);
  EXPECT_EQ(verify(code), 400);
}

TEST_F(AccountsTest, BadInputIsTheClientsFault) {
  const std::string token = sign_in("creator");
  const std::string bodies[] = {"{",
                                "7",
                                "[[]]",
                                std::string(100'000, '['),
                                "{\"name\": \"\xff\"}",
                                R"({"emailOrPhone": "' OR 1=1 --@x.y", "details": [1]})"};
  for (const char* path :
       {"/auth/login", "/auth/register", "/auth/reset-password", "/user-progress-actions/sync",
        "/user-progress-stats/sync", "/user-learn-sessions/sync", "/attempt-history/sync",
        "/learner/events", "/course", "/course/presigned-url", "/course/computer-basics/module",
        "/course/computer-basics/module/editing-text/chapter",
        "/course/computer-basics/module/finding-keys/chapter/home-row/exercise"}) {
    for (const std::string& body : bodies) {
      const Reply reply = service->handle({"POST", path, {}, token, body});
      ASSERT_FALSE(reply) << path << " " << body;
      EXPECT_LT(reply.error().status, Status::server_error) << path << " " << body;
    }
  }
}

}  // namespace
}  // namespace tovali::server
