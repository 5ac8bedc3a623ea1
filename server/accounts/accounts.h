#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/accounts/contact.h"
#include "server/api/caller.h"
#include "server/api/reply.h"
#include "server/api/router.h"
#include "server/storage/database.h"

namespace tovali::server {

inline constexpr std::size_t min_password_length = 8;

/// The hashes of the passwords that a request sets. Hashing takes as long as a password check, so
/// it too is done outside the lock, before the request writes anything.
class NewPasswords {
 public:
  /// Hashes only the passwords that are long enough to be set.
  NewPasswords(const std::vector<std::string>& passwords, const OutsideLock& outside_lock);

  /// Of a password given to the constructor.
  const std::string& hash_of(const std::string& password) const { return hashes_.at(password); }

 private:
  std::map<std::string, std::string> hashes_;
};

/// Users and their signed-in sessions.
class Accounts {
 public:
  explicit Accounts(Database& database) : database_(database) {}

  /// The new user's id. Of `details` only name, contacts, password and custom properties count.
  Outcome<std::string> create(const Json& details, std::string_view role,
                              const NewPasswords& passwords);
  /// Takes the same members as `create`, each only when present.
  Outcome<void> edit(const std::string& user_id, const Json& changes,
                     const NewPasswords& passwords);
  Outcome<void> set_password(const std::string& user_id, const std::string& password,
                             const NewPasswords& passwords);
  void mark_verified(const Contact& contact);

  std::optional<std::string> find_user_id(const Contact& contact);
  /// Checks outside the lock, and only against the password that the user still has.
  bool has_password(const std::string& user_id, const std::string& password,
                    const OutsideLock& outside_lock);
  /// The user as clients know it.
  Json record(const std::string& user_id, const std::string& session_id = {});

  /// The answer to a sign-in: a new bearer token and the user.
  Json open_session(const std::string& user_id);
  void close_session(const std::string& session_id);
  void close_all_sessions(const std::string& user_id);
  /// Whether the session is still open, which a request that let go of the lock checks again.
  bool is_open(const std::string& session_id);
  std::optional<Caller> caller_of(const std::string& token);

 private:
  Outcome<void> set_contact(const std::string& user_id, const std::string& text, bool is_email);
  void merge_custom_props(const std::string& user_id, const Json& changes);
  std::string password_hash(const std::string& user_id);

  Database& database_;
};

}  // namespace tovali::server
