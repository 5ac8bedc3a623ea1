/*
 * Tests the account routes through requests, from registering and signing in to codes, limits and
 * bad input. The first group runs against the whole service, moves the clock by hand and reads
 * codes from the outbox file. The second wires the routes to its own database and passes in its
 * own outside-lock callback, which counts the slow steps and can act before the request goes on.
 * Expected counts follow from the limits of the code store: five guesses for a code, and ten wrong
 * codes or five requests for a contact in fifteen minutes.
 */
#include <sstream>

#include "server/accounts/account_routes.h"
#include "server/testing/service_fixture.h"

namespace tovali::server {
namespace {

class AccountsTest : public ServiceTest {
 protected:
  // Asking again replaces the earlier login code and adds a line to the outbox, so the last line
  // holds the code that counts.
  std::string request_login_code(const std::string& contact = "learner@tovali.test") {
    answer("", "POST /auth/generate-login-otp", {{"emailOrPhone", contact}});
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

  // The digits are 919876543210, of which the last ten are the registered 9876543210, so the
  // spelling with a country code finds the account.
  const Json session = answer("", "POST /auth/login",
                              {{"emailOrPhone", "+91 98765 43210"}, {"password", "long enough"}});
  const Json user = answer(session["accessToken"], "POST /auth/editme", Json::array({details}));
  // `gender` is kept, while the role is the one in the user's column, whatever was sent.
  EXPECT_EQ(user["customProps"]["tovali"], R"({"role": "learner", "gender": "female"})"_json);
  EXPECT_EQ(user["phoneVerified"], false);
  EXPECT_EQ(status(session["accessToken"], "GET /course/my-courses"), 403);
}

TEST_F(AccountsTest, ARefusedContactDoesNotHoldBackCourseData) {
  const std::string token = sign_in("learner");
  // The address belongs to another user, so the request is refused, yet the course list sent with
  // it must be kept: this refusal does not roll back.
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
  // Finding the address shows that the file was read and holds plain text, without which the two
  // searches below would prove nothing.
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
  // The code was erased when it was accepted, so a second use fails like a wrong code.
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
  // The fifth wrong guess erased the entry, so even the right code fails. This makes six wrong
  // codes for the contact, short of the ten that lock it, hence 400 and not 429.
  EXPECT_EQ(verify(code), 400);
}

/// The status of a refusal and its message, or 200 and nothing.
std::pair<int, std::string> outcome_of(const Reply& reply) {
  if (reply) return {200, ""};
  return {static_cast<int>(reply.error().status), reply.error().message};
}

TEST_F(AccountsTest, TenWrongCodesOfAnyPurposeLockTheContactAndNoOther) {
  const auto check = [&](const char* path, const std::string& code) {
    return outcome_of(send("", std::string("POST ") + path,
                           {{"emailOrPhone", "learner@tovali.test"},
                            {"email", "learner@tovali.test"},
                            {"otp", code},
                            {"token", code},
                            {"newPassword", "second one"}}));
  };
  const std::pair<int, std::string> wrong{400, "Invalid or expired OTP"};
  const std::pair<int, std::string> locked{429,
                                           "Too many attempts. Please try again in 15 minutes."};
  const char* const checks[] = {"/auth/verify-login-otp", "/auth/verify-verification-otp",
                                "/auth/reset-password"};

  // Nine wrong codes stay one short of the lock. After exactly 15 minutes they no longer count,
  // because times equal to the start of the window are dropped too.
  for (int guess = 0; guess < 9; ++guess) EXPECT_EQ(check(checks[guess % 3], "000000"), wrong);
  now += std::chrono::minutes(15);
  // Eight here, one by the email link and one more below make ten. The tenth is itself still
  // answered as wrong, and the lock holds from the next check.
  for (int guess = 0; guess < 8; ++guess) EXPECT_EQ(check(checks[guess % 3], "000000"), wrong);
  EXPECT_EQ(check("/auth/verify-email", "0000").first, 400);
  const std::string code = request_login_code();
  EXPECT_EQ(check("/auth/verify-login-otp", "000000"), wrong);

  EXPECT_EQ(check("/auth/verify-login-otp", code), locked);
  EXPECT_EQ(check("/auth/reset-password", code), locked);
  // The lock concerns code checks of this contact, so signing in and another contact's code still
  // work.
  sign_in("learner");
  answer("", "POST /auth/verify-login-otp",
         {{"emailOrPhone", "9000000002"}, {"otp", request_login_code("9000000002")}});

  // The lock still holds one second before its end and is gone at the end itself. The first code
  // expired after ten minutes, so the last check needs a new one.
  now += std::chrono::minutes(15) - std::chrono::seconds(1);
  EXPECT_EQ(check("/auth/verify-login-otp", code), locked);
  now += std::chrono::seconds(1);
  EXPECT_EQ(check("/auth/verify-login-otp", request_login_code()).first, 200);
}

TEST_F(AccountsTest, AContactGetsFiveCodesInAQuarterHourWhateverTheirPurpose) {
  const auto request = [&](const char* path, const char* contact) {
    return outcome_of(
        send("", std::string("POST ") + path, {{"emailOrPhone", contact}, {"email", contact}}));
  };
  const char* const requests[] = {"/auth/generate-login-otp", "/auth/generate-verification-otp",
                                  "/auth/resend-verification"};
  for (int sent = 0; sent < 5; ++sent) {
    EXPECT_EQ(request(requests[sent % 3], "learner@tovali.test").first, 200);
  }
  // Contacts are tallied in lower case, so the capital letter does not start a new count.
  EXPECT_EQ(
      request("/auth/generate-login-otp", "Learner@tovali.test"),
      std::pair(429, std::string("Too many codes requested. Please try again in 15 minutes.")));
  EXPECT_EQ(request("/auth/generate-login-otp", "9000000001").first, 200);

  now += std::chrono::minutes(15);
  EXPECT_EQ(request("/auth/generate-login-otp", "learner@tovali.test").first, 200);
}

TEST_F(AccountsTest, BadInputIsTheClientsFault) {
  const std::string token = sign_in("creator");
  // Broken JSON, a bare number, nested lists, 100,000 open brackets, a byte that is not UTF-8, and
  // members with unexpected content. They go in as raw text, since a Json value could not hold the
  // broken ones.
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

/// The account routes on a database of their own, where a test acts while a request is outside
/// the lock.
class OutsideTheLockTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder);
    add_account_routes(router, accounts, codes);
    const Json mala = {{"name", "Mala"}, {"email", "mala@tovali.test"}, {"password", "first one"}};
    ASSERT_TRUE(post("/auth/register", mala));
    const Reply session = sign_in("first one");
    ASSERT_TRUE(session);
    caller = accounts.caller_of(session->at("accessToken"));
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  Reply post(const std::string& path, const Json& body,
             const std::function<void()>& meanwhile = {}) {
    // Stands in for letting go of the lock: it counts the slow step, runs it, and then does what
    // another request might have done in that time.
    const OutsideLock outside_lock = [&](const std::function<void()>& step) {
      ++steps;
      step();
      if (meanwhile) meanwhile();
    };
    return router.dispatch({"POST", path, {}, "", ""}, body, caller, outside_lock);
  }

  Reply sign_in(const std::string& password) {
    return post("/auth/login", {{"emailOrPhone", "mala@tovali.test"}, {"password", password}});
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tovali-" + random_hex(8));
  // Members are initialised before SetUp runs and in this order, so the folder is created here,
  // before the database opens its file.
  Database database{(std::filesystem::create_directories(folder), folder / "tovali.sqlite")};
  Accounts accounts{database};
  OneTimeCodes codes{folder / "outbox.jsonl"};
  Router router;
  std::optional<Caller> caller;
  int steps = 0;
};

TEST_F(OutsideTheLockTest, NewPasswordsAreHashedOutsideTheLockAsChecksAre) {
  // Order matters: editme sets the password that change-password then gives as the old one. That
  // route takes two steps, a check and a hash. For reset-password the hash is counted although its
  // code is wrong.
  const struct {
    const char* path;
    Json body;
    int steps;
  } cases[] = {
      {"/auth/register",
       {{"name", "Ravi"}, {"email", "ravi@tovali.test"}, {"password", "long enough"}},
       1},
      {"/auth/editme", Json::array({{{"password", "second one"}}}), 1},
      {"/auth/change-password", {{"oldPassword", "second one"}, {"newPassword", "third one"}}, 2},
      {"/auth/reset-password",
       {{"emailOrPhone", "mala@tovali.test"}, {"otp", "000000"}, {"newPassword", "fourth one"}},
       1},
  };
  for (const auto& [path, body, expected] : cases) {
    steps = 0;
    post(path, body);
    EXPECT_EQ(steps, expected) << path;
  }
}

TEST_F(OutsideTheLockTest, ASignOutDuringThePasswordCheckStopsTheChange) {
  const Json change = {{"oldPassword", "first one"}, {"newPassword", "second one"}};
  const Reply changed =
      post("/auth/change-password", change, [&] { accounts.close_session(caller->session_id); });
  ASSERT_FALSE(changed);
  EXPECT_EQ(changed.error().status, Status::unauthorized);
  // The old password still works, so the refused change did not replace it.
  EXPECT_TRUE(sign_in("first one"));
}

}  // namespace
}  // namespace tovali::server
