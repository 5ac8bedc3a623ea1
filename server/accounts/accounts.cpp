/*
 * Keeps users and their sessions in the database, and turns input it refuses into an outcome with
 * a status and a message. Creating a user writes a bare row and then runs the same edit steps as a
 * later change, so both obey one set of checks on contacts and passwords. Slow password work goes
 * through the outside-lock callback: new hashes are made ahead of the edit, and a check reads the
 * stored hash again afterwards. Signing in stores a token's hash, by which later requests find
 * their user, session and role.
 */
#include "server/accounts/accounts.h"

#include "server/api/text.h"
#include "server/storage/secrets.h"

namespace tovali::server {

NewPasswords::NewPasswords(const std::vector<std::string>& passwords,
                           const OutsideLock& outside_lock) {
  for (const std::string& password : passwords) {
    // The keys go in first with empty hashes, so a password given twice is hashed once and the
    // loop below only fills in values. One of 7 bytes is left out; set_password refuses it before
    // it looks for a hash.
    if (password.size() >= min_password_length) hashes_[password];
  }
  if (hashes_.empty()) return;
  outside_lock([&] {
    for (auto& [password, hash] : hashes_) hash = hash_password(password);
  });
}

Outcome<std::string> Accounts::create(const Json& details, std::string_view role,
                                      const NewPasswords& passwords) {
  const auto is_given = [&](const char* name) {
    return !trimmed(text_member(details, name)).empty();
  };
  if (!is_given("name")) return refuse(Status::bad_request, "A name is required");
  if (!is_given("password")) return refuse(Status::bad_request, "A password is required");
  if (!is_given("email") && !is_given("phone")) {
    return refuse(Status::bad_request, "An email address or a phone number is required");
  }
  const std::string id = random_hex(12);
  // The row must exist before edit runs, whose statements are updates. If edit then refuses, say
  // for a phone number already in use, this row has been written and goes only with the rollback
  // of the request.
  database_.run(
      "INSERT INTO users (id, name, password_hash, role, custom_props) VALUES (?, '', '', ?, '{}')",
      {id, role});
  return edit(id, details, passwords).map([&] { return id; });
}

Outcome<void> Accounts::edit(const std::string& user_id, const Json& changes,
                             const NewPasswords& passwords) {
  if (const auto name = trimmed(text_member(changes, "name")); !name.empty()) {
    database_.run("UPDATE users SET name = ? WHERE id = ?", {name, user_id});
  }
  // Written before the contacts, so a caller that keeps the changes of a refused request still
  // stores the properties when the email address is taken.
  merge_custom_props(user_id, member(changes, "customProps"));
  return set_contact(user_id, text_member(changes, "email"), true)
      .and_then([&] { return set_contact(user_id, text_member(changes, "phone"), false); })
      .and_then([&] {
        // Only a missing or null password is skipped. A number in its place reads as empty text
        // and is refused as too short.
        if (member(changes, "password").is_null()) return Outcome<void>();
        return set_password(user_id, text_member(changes, "password"), passwords);
      });
}

Outcome<void> Accounts::set_contact(const std::string& user_id, const std::string& text,
                                    bool is_email) {
  if (trimmed(text).empty()) return {};
  const std::string kind = is_email ? "email address" : "phone number";
  const auto contact = parse_contact(text);
  if (!contact || contact->is_email != is_email) {
    return refuse(Status::bad_request, "Please enter a valid " + kind);
  }
  const auto holder = find_user_id(*contact);
  // Saving one's own contact again stops here and so keeps its verified flag, which the update
  // below resets.
  if (holder == user_id) return {};
  if (holder) return refuse(Status::conflict, "An account with this " + kind + " already exists");
  database_.run(is_email ? "UPDATE users SET email = ?, email_verified = 0 WHERE id = ?"
                         : "UPDATE users SET phone = ?, phone_verified = 0 WHERE id = ?",
                {contact->value, user_id});
  return {};
}

void Accounts::merge_custom_props(const std::string& user_id, const Json& changes) {
  if (!changes.is_object()) return;
  Json props =
      database_.row("SELECT custom_props FROM users WHERE id = ?", {user_id})->at("custom_props");
  for (const auto& [key, value] : changes.items()) {
    // Other keys are replaced whole, but `tovali` is merged one level down: {"a": 1} changed by
    // {"b": 2} keeps both. A value there that is not an object is ignored.
    if (key != "tovali") {
      props[key] = value;
    } else if (value.is_object()) {
      props[key].update(value);
    }
  }
  database_.run("UPDATE users SET custom_props = ? WHERE id = ?", {props, user_id});
}

Outcome<void> Accounts::set_password(const std::string& user_id, const std::string& password,
                                     const NewPasswords& passwords) {
  if (password.size() < min_password_length) {
    return refuse(Status::bad_request, "Password must be at least 8 characters long");
  }
  // hash_of throws for a password that `passwords` was not built with, so callers must collect it
  // beforehand.
  database_.run("UPDATE users SET password_hash = ? WHERE id = ?",
                {passwords.hash_of(password), user_id});
  return {};
}

void Accounts::mark_verified(const Contact& contact) {
  database_.run(contact.is_email ? "UPDATE users SET email_verified = 1 WHERE email = ?"
                                 : "UPDATE users SET phone_verified = 1 WHERE phone = ?",
                {contact.value});
}

std::optional<std::string> Accounts::find_user_id(const Contact& contact) {
  // One lookup serves both columns, because a parsed address contains an @ and a parsed phone
  // number is digits alone.
  const auto user =
      database_.row("SELECT id FROM users WHERE email = ?1 OR phone = ?1", {contact.value});
  if (!user) return std::nullopt;
  return text_member(*user, "id");
}

bool Accounts::has_password(const std::string& user_id, const std::string& password,
                            const OutsideLock& outside_lock) {
  const std::string stored = password_hash(user_id);
  bool matches = false;
  outside_lock([&] { matches = password_matches(password, stored); });
  // A password reset meanwhile has ended every session, and must not see a new one opened with
  // the password that it replaced.
  return matches && password_hash(user_id) == stored;
}

std::string Accounts::password_hash(const std::string& user_id) {
  const auto user = database_.row("SELECT password_hash FROM users WHERE id = ?", {user_id});
  return user ? text_member(*user, "password_hash") : "";
}

Json Accounts::record(const std::string& user_id, const std::string& session_id) {
  const Json row = database_.row("SELECT * FROM users WHERE id = ?", {user_id}).value();
  Json user = {{"emailVerified", row["email_verified"] == 1},
               {"phoneVerified", row["phone_verified"] == 1},
               {"customProps", row["custom_props"]}};
  // Null columns are left out, so a user without a phone number has no `phone` member.
  copy_members(row, user, {"id", "name", "email", "phone", "updated_at"});
  // Whatever role a client once sent among its properties, only the column counts.
  user["customProps"]["tovali"]["role"] = row["role"];
  if (!session_id.empty()) user["sessionId"] = session_id;
  return user;
}

Json Accounts::open_session(const std::string& user_id) {
  const std::string session_id = random_hex(12);
  const std::string token = random_hex(32);
  // The values follow the table's column order. The token itself leaves only in the answer and
  // cannot be read back later.
  database_.run("INSERT INTO sessions VALUES (?, ?, ?)", {session_id, hash_token(token), user_id});
  return {{"accessToken", token}, {"user", record(user_id, session_id)}};
}

void Accounts::close_session(const std::string& session_id) {
  database_.run("DELETE FROM sessions WHERE id = ?", {session_id});
}

void Accounts::close_all_sessions(const std::string& user_id) {
  database_.run("DELETE FROM sessions WHERE user_id = ?", {user_id});
}

bool Accounts::is_open(const std::string& session_id) {
  return database_.row("SELECT 1 FROM sessions WHERE id = ?", {session_id}).has_value();
}

std::optional<Caller> Accounts::caller_of(const std::string& token) {
  // The role comes from the user's row at each lookup, so a changed role applies to sessions
  // already open.
  const auto found = database_.row(
      "SELECT sessions.id, user_id, role FROM sessions JOIN users ON users.id = user_id "
      "WHERE token_hash = ?",
      {hash_token(token)});
  if (!found) return std::nullopt;
  return Caller{text_member(*found, "user_id"), text_member(*found, "id"),
                text_member(*found, "role")};
}

}  // namespace tovali::server
