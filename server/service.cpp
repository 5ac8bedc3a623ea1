/*
 * Joins the database, accounts, media and courses into one service and passes requests to their
 * routes. One mutex guards the shared state: handle parses a body before taking it, then
 * dispatches inside a database transaction. Long work can leave the lock, through the OutsideLock
 * given to the routes or, in transcribe, by unlocking after the access check. On a first start,
 * is_new and populate come before serving.
 */
#include "server/service.h"

#include "server/accounts/account_routes.h"
#include "server/courses/routes.h"
#include "server/courses/sample_courses.h"
#include "server/media/media_routes.h"
#include "server/media/transcription.h"
#include "server/progress/routes.h"

namespace tovali::server {
namespace {

std::vector<std::filesystem::path> media_folders(const Settings& settings) {
  // Has to stay first, as this is the folder that takes the uploads.
  std::vector folders{settings.data_folder / "media"};
  for (const auto& samples : settings.sample_folders) folders.push_back(samples / "media");
  folders.emplace_back(TOVALI_BUILT_MEDIA_FOLDER);
  return folders;
}

}  // namespace

// The other members are built from settings_, because the parameter has been moved from by then.
// So settings_ must stay declared before them in the class.
Service::Service(Settings settings, const std::string& origin, Now now)
    : settings_(std::move(settings)),
      database_(settings_.data_folder / "tovali.sqlite"),
      codes_(settings_.data_folder / "outbox.jsonl", std::move(now)),
      media_(origin, media_folders(settings_)) {
  add_account_routes(router_, accounts_, codes_);
  add_progress_routes(router_, database_);
  add_learn_session_routes(router_, database_);
  add_history_routes(router_, database_);
  add_media_routes(router_, media_);
  add_authoring_routes(router_, library_);
  add_review_routes(router_, library_);
  add_catalog_routes(router_, library_);
}

bool Service::is_new() {
  const std::scoped_lock lock(mutex_);
  return !database_.row("SELECT 1 FROM users LIMIT 1");
}

Outcome<void> Service::populate(const std::string& password) {
  // No lock is held yet, so the step can run directly, without the unlocking that handle has to
  // do.
  const NewPasswords passwords({password}, [](const auto& step) { step(); });
  const std::scoped_lock lock(mutex_);
  return database_.transaction([&]() -> Outcome<void> {
    std::string creator_id;
    for (const auto& [role, name, email, phone] : first_accounts) {
      const auto id = accounts_.create(
          {{"name", name}, {"email", email}, {"phone", phone}, {"password", password}}, role,
          passwords);
      if (!id) return refusal_of(id);
      for (const auto contact : {email, phone}) accounts_.mark_verified(*parse_contact(contact));
      // The sample courses below are added under this id, so a creator has to be among the first
      // accounts.
      if (role == role::creator) creator_id = *id;
    }
    for (const auto& folder : settings_.sample_folders) {
      if (auto added = add_sample_courses(database_, folder, creator_id); !added) return added;
    }
    return {};
  });
}

Reply Service::handle(const Request& request) {
  // A large body takes long enough to parse to hold up every other request.
  std::optional<Json> body = parse_json(request.body.empty() ? "{}" : request.body);
  std::unique_lock lock(mutex_);
  // Lets a route run a step while other requests go on. What the route wrote before is committed
  // first and stays even if the step fails, and what it read before may have changed by the time
  // the step returns.
  const OutsideLock outside_lock = [&](const std::function<void()>& step) {
    database_.run("COMMIT");
    lock.unlock();
    // The exception waits until the lock is held and a transaction is open again, since the code
    // around the route expects both when it is passed on.
    std::exception_ptr failure;
    try {
      step();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    database_.run("BEGIN IMMEDIATE");
    if (failure) std::rethrow_exception(failure);
  };
  return database_.transaction([&] {
    return router_.dispatch(request, std::move(body), accounts_.caller_of(request.token),
                            outside_lock);
  });
}

Reply Service::transcribe(const std::string& token, std::string_view audio) {
  std::unique_lock lock(mutex_);
  const auto allowed = check_access(Access::author, accounts_.caller_of(token));
  // The lock covers the access check alone, so a slow recogniser does not hold up other requests.
  lock.unlock();
  // A refused caller's error passes through and the program is not run. Without server:: the name
  // would mean this method.
  return allowed.and_then([&] { return server::transcribe(settings_.recogniser, audio); });
}

}  // namespace tovali::server
