/*
 * Gives each test a real service with its own database, driven by direct calls instead of HTTP.
 * `SetUp` makes the folder, starts the service and populates it; tests then sign in for a token
 * and pass it to `send`, `answer` or `status`.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "server/service.h"
#include "server/storage/secrets.h"

namespace tovali::server {

/// A service on a fresh data folder, with the first accounts and the sample courses.
class ServiceTest : public testing::Test {
 protected:
  static constexpr const char* password = "first password";

  void SetUp() override {
    // The random name keeps tests that run at the same time out of each other's data.
    settings.data_folder = std::filesystem::temp_directory_path() / ("tovali-" + random_hex(8));
    settings.sample_folders = {TOVALI_SAMPLES_FOLDER};
    std::filesystem::create_directories(settings.data_folder);
    restart();
    const auto populated = service->populate(password);
    ASSERT_TRUE(populated) << populated.error().message;
  }

  void TearDown() override { std::filesystem::remove_all(settings.data_folder); }

  void restart() {
    // The old service goes first, so that its database is closed before the new one opens the same
    // file.
    service.reset();
    // The clock reads `now` at each call, so a test moves time by changing the member, and it
    // carries over a restart.
    service = std::make_unique<Service>(settings, "http://server", [this] { return now; });
  }

  /// `request` is a method, a blank and a path.
  Reply send(const std::string& token, const std::string& request, const Json& body = {},
             Parameters query = {}) {
    // "POST /auth/login" splits into "POST" and "/auth/login".
    const auto blank = request.find(' ');
    return service->handle({request.substr(0, blank), request.substr(blank + 1), std::move(query),
                            token, to_text(body)});
  }

  Json answer(const std::string& token, const std::string& request, const Json& body = {},
              Parameters query = {}) {
    const Reply reply = send(token, request, body, std::move(query));
    EXPECT_TRUE(reply) << request << ": " << reply.error().message;
    // A refusal marks the test as failed but lets it run on with a null value.
    return reply.value_or(Json());
  }

  int status(const std::string& token, const std::string& request, const Json& body = {}) {
    const Reply reply = send(token, request, body);
    // A success carries no status of its own here and counts as 200.
    return reply ? 200 : static_cast<int>(reply.error().status);
  }

  std::string sign_in(const std::string& account) {
    return answer(
        "", "POST /auth/login",
        {{"emailOrPhone", account + "@tovali.test"}, {"password", password}})["accessToken"];
  }

  // The service takes a copy, so a change counts only after `restart`.
  Settings settings;
  /// The service's time, which only a test moves on.
  Instant now;
  std::unique_ptr<Service> service;
};

}  // namespace tovali::server
