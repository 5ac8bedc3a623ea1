#pragma once

#include <array>
#include <mutex>
#include <string>

#include "server/accounts/accounts.h"
#include "server/accounts/one_time_codes.h"
#include "server/api/router.h"
#include "server/courses/course_library.h"
#include "server/media/media_store.h"
#include "server/settings.h"

namespace tovali::server {

struct FirstAccount {
  std::string_view role;
  std::string_view name;
  std::string_view email;
  std::string_view phone;
};

inline constexpr std::array<FirstAccount, 4> first_accounts{{
    {role::learner, "Leela Nair", "learner@tovali.test", "9000000001"},
    {role::creator, "Chetan Rao", "creator@tovali.test", "9000000002"},
    {role::reviewer, "Revathi Iyer", "reviewer@tovali.test", "9000000003"},
    {role::admin, "Adil Khan", "admin@tovali.test", "9000000004"},
}};

/// The REST service without its HTTP. Requests run one at a time, each in a transaction that a
/// refusal rolls back; only their slow steps that share nothing run beside each other.
class Service {
 public:
  /// `origin` is the server's own address, from which media addresses are made.
  Service(Settings settings, const std::string& origin, Now now = std::chrono::steady_clock::now);

  bool is_new();
  /// Makes the first accounts and publishes the sample courses.
  Outcome<void> populate(const std::string& password);

  Reply handle(const Request& request);
  /// Runs beside other requests, since a recogniser can take minutes.
  Reply transcribe(const std::string& token, std::string_view audio);
  MediaStore& media() { return media_; }

 private:
  const Settings settings_;
  std::mutex mutex_;
  Database database_;
  Accounts accounts_{database_};
  OneTimeCodes codes_;
  MediaStore media_;
  CourseLibrary library_{database_, media_};
  Router router_;
};

}  // namespace tovali::server
