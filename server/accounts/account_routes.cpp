/*
 * Registers the HTTP routes for accounts: passwords, sessions and one-time codes. Handlers read
 * the request body, call Accounts or OneTimeCodes, and turn the outcome into a reply or a refusal.
 * Work on passwords may let go of the request's lock, so handlers that change a signed-in caller's
 * account check the session again before they write. The code routes share helpers that find the
 * user by contact, send a code or redeem one. The handlers keep references to accounts and codes,
 * which therefore have to outlive them.
 */
#include "server/accounts/account_routes.h"

namespace tovali::server {
namespace {

/// The user whom a request names by a contact.
struct Addressee {
  std::string user_id;
  Contact contact;
};

// Two refusals are possible: a contact that cannot be parsed is a bad request, and one without an
// account is not found. The code routes pass them on, while login hides both behind its own.
Outcome<Addressee> find_addressee(Accounts& accounts, const Call& call, const char* field) {
  const auto contact = parse_contact(text_member(call.body, field));
  if (!contact) return refuse(Status::bad_request, "Please enter a valid email or phone number");
  const auto user_id = accounts.find_user_id(*contact);
  if (!user_id) return refuse(Status::not_found, "No account has this email or phone number");
  return Addressee{*user_id, *contact};
}

/// For a caller whose session may have ended while the request let go of the lock.
Outcome<void> check_still_signed_in(Accounts& accounts, const Call& call) {
  if (accounts.is_open(call.caller.session_id)) return {};
  return check_access(Access::signed_in, std::nullopt);
}

void add_password_routes(Router& router, Accounts& accounts) {
  router.add("POST", "/auth/register", Access::anyone, [&](const Call& call) {
    const NewPasswords passwords({text_member(call.body, "password")}, call.outside_lock);
    return accounts.create(call.body, role::learner, passwords).map([&](const std::string& id) {
      return accounts.record(id);
    });
  });

  router.add("POST", "/auth/login", Access::anyone, [&](const Call& call) -> Reply {
    const auto user = find_addressee(accounts, call, "emailOrPhone");
    // The same refusal covers a malformed contact, an unknown one and a wrong password, so the
    // reply does not tell them apart. The order also keeps an absent user from being read.
    if (!user || !accounts.has_password(user->user_id, text_member(call.body, "password"),
                                        call.outside_lock)) {
      return refuse(Status::unauthorized, "User not found or invalid credentials");
    }
    return accounts.open_session(user->user_id);
  });

  router.add("POST", "/auth/change-password", Access::signed_in, [&](const Call& call) -> Reply {
    const std::string password = text_member(call.body, "newPassword");
    const NewPasswords passwords({password}, call.outside_lock);
    if (!accounts.has_password(call.caller.user_id, text_member(call.body, "oldPassword"),
                               call.outside_lock)) {
      return refuse(Status::bad_request, "The current password is not correct");
    }
    // Both steps above take outside_lock, so the session may have been closed meanwhile. The check
    // stands directly before the write, and a closed session leaves the password as it was.
    return check_still_signed_in(accounts, call)
        .and_then([&] { return accounts.set_password(call.caller.user_id, password, passwords); })
        .map(success);
  });
}

void add_session_routes(Router& router, Accounts& accounts) {
  router.add("POST", "/auth/logout", Access::signed_in, [&](const Call& call) {
    accounts.close_session(call.caller.session_id);
    return success();
  });

  router.add("GET", "/auth/getme", Access::signed_in, [&](const Call& call) {
    return accounts.record(call.caller.user_id, call.caller.session_id);
  });

  router.add("POST", "/auth/editme", Access::signed_in, [&](const Call& call) -> Reply {
    if (!call.body.is_array()) return refuse(Status::bad_request, "A list of changes is required");
    // The passwords of the whole list are gathered first, so one NewPasswords serves it. The edits
    // below take no outside_lock, and one session check ahead of them covers the list.
    std::vector<std::string> given;
    for (const Json& changes : call.body) {
      if (!member(changes, "password").is_null()) given.push_back(text_member(changes, "password"));
    }
    const NewPasswords passwords(given, call.outside_lock);
    if (auto signed_in = check_still_signed_in(accounts, call); !signed_in) {
      return refusal_of(signed_in);
    }
    for (const Json& changes : call.body) {
      // An entry without an id means the caller's own account.
      if (const Json& id = member(changes, "id"); !id.is_null() && id != call.caller.user_id) {
        return refuse(Status::forbidden, "Only your own account can be changed");
      }
      // The first failed edit ends the loop, so later entries are not applied.
      if (auto edited = accounts.edit(call.caller.user_id, changes, passwords); !edited) {
        // Enrolments and spelling levels travel in this record too. A mistyped phone number, which
        // the client sends again every time, must not hold them back.
        edited.error().keeps_changes = true;
        return refusal_of(edited);
      }
    }
    return accounts.record(call.caller.user_id, call.caller.session_id);
  });
}

void add_code_routes(Router& router, Accounts& accounts, OneTimeCodes& codes) {
  const auto add = [&](const char* path, const char* contact_field, auto handler) {
    // This lambda runs after the function has returned, so the handler is copied; contact_field
    // points to a literal and stays valid.
    router.add("POST", path, Access::anyone, [&accounts, contact_field, handler](const Call& call) {
      return find_addressee(accounts, call, contact_field).and_then([&](const Addressee& user) {
        return Reply(handler(user, call));
      });
    });
  };
  const auto send = [&](Purpose purpose) {
    return [&codes, purpose](const Addressee& user, const Call&) {
      return codes.send(user.contact.value, purpose).map(success);
    };
  };
  // Nothing when the code is right for one of the purposes, else `if_wrong` or the lock-out.
  const auto prove = [&](const Addressee& user, std::initializer_list<Purpose> purposes,
                         const std::string& code, Refusal if_wrong) -> Outcome<void> {
    // The result has two layers: a refusal from redeem passes through as it is, while a plain
    // false becomes if_wrong.
    const auto is_right = codes.redeem(user.contact.value, purposes, code);
    if (!is_right) return refusal_of(is_right);
    if (!*is_right) return tl::make_unexpected(std::move(if_wrong));
    // A right code shows that the user receives messages at this contact, so any purpose verifies
    // it, login and reset included.
    accounts.mark_verified(user.contact);
    return {};
  };
  // The password-reset screen recognises this wording.
  const Refusal wrong_code{Status::bad_request, "Invalid or expired OTP"};

  add("/auth/generate-login-otp", "emailOrPhone", send(Purpose::login));
  add("/auth/generate-verification-otp", "emailOrPhone", send(Purpose::verification));
  add("/auth/resend-verification", "email", send(Purpose::email_link));

  add("/auth/verify-login-otp", "emailOrPhone",
      [&, prove, wrong_code](const Addressee& user, const Call& call) -> Reply {
        const std::string code = text_member(call.body, "otp");
        return prove(user, {Purpose::login}, code, wrong_code).map([&] {
          // A password reset may check its code here first, and then sends it again.
          codes.allow(user.contact.value, Purpose::reset, code);
          return accounts.open_session(user.user_id);
        });
      });

  add("/auth/verify-verification-otp", "emailOrPhone",
      [&, prove, wrong_code](const Addressee& user, const Call& call) -> Reply {
        // Proving a contact here opens no session; the reply is the user's record.
        return prove(user, {Purpose::verification}, text_member(call.body, "otp"), wrong_code)
            .map([&] { return accounts.record(user.user_id); });
      });

  add("/auth/verify-email", "email", [prove](const Addressee& user, const Call& call) -> Reply {
    const Refusal wrong_link{Status::bad_request,
                             "This verification link is not valid or has expired"};
    return prove(user, {Purpose::email_link}, text_member(call.body, "token"), wrong_link)
        .map(success);
  });

  add("/auth/reset-password", "emailOrPhone",
      [&, prove, wrong_code](const Addressee& user, const Call& call) -> Reply {
        const std::string password = text_member(call.body, "newPassword");
        const NewPasswords passwords({password}, call.outside_lock);
        // In this order a password that is too short does not use up the code; a wrong code
        // rolls the change back.
        const auto changed = accounts.set_password(user.user_id, password, passwords);
        if (!changed) return refusal_of(changed);
        const std::string code = text_member(call.body, "otp");
        // Two purposes are accepted: a login code sent straight here, or the same code that
        // verify-login-otp allowed for a reset after redeeming it.
        return prove(user, {Purpose::login, Purpose::reset}, code, wrong_code).map([&] {
          // Sessions opened under the old password end here, along with one that checking the code
          // first may have opened. The user has to log in again.
          accounts.close_all_sessions(user.user_id);
          return success();
        });
      });
}

}  // namespace

void add_account_routes(Router& router, Accounts& accounts, OneTimeCodes& codes) {
  add_password_routes(router, accounts);
  add_session_routes(router, accounts);
  add_code_routes(router, accounts, codes);
}

}  // namespace tovali::server
