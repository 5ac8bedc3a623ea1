/*
 * Issues and checks one-time codes. A contact has at most one stored code per purpose but a single
 * tally across purposes, so a new code brings fresh guesses without lifting the limits on the
 * contact. Codes and tallies live in maps inside the object and are measured by the same clock.
 */
#include "server/accounts/one_time_codes.h"

#include <fstream>

#include "server/api/json.h"
#include "server/storage/secrets.h"

namespace tovali::server {

NLOHMANN_JSON_SERIALIZE_ENUM(Purpose, {{Purpose::login, "login"},
                                       {Purpose::reset, "reset"},
                                       {Purpose::verification, "verification"},
                                       {Purpose::email_link, "email-link"}})

namespace {

constexpr std::chrono::minutes code_lifetime{10};
constexpr int allowed_guesses = 5;

// A new code gives a guesser five more tries, so the contact as a whole is limited too.
constexpr std::chrono::minutes tally_window{15};
constexpr std::size_t allowed_requests = 5;
constexpr std::size_t allowed_wrong_codes = 10;

// Drops a time equal to `start` too, so an event exactly 15 minutes old no longer counts. Relies
// on the times being oldest first.
void forget_before(std::deque<Instant>& times, Instant start) {
  while (!times.empty() && times.front() <= start) times.pop_front();
}

}  // namespace

Outcome<void> OneTimeCodes::send(const std::string& contact, Purpose purpose) {
  const Instant now = now_();
  auto& requests = tallies_[contact].requests;
  forget_before(requests, now - tally_window);
  if (requests.size() >= allowed_requests) {
    return refuse(Status::too_many_requests,
                  "Too many codes requested. Please try again in 15 minutes.");
  }
  const std::string code = purpose == Purpose::email_link ? random_hex(16) : random_digits(6);
  std::ofstream outbox(outbox_, std::ios::app);
  outbox.exceptions(std::ios::failbit | std::ios::badbit);
  outbox << to_text({{"to", contact}, {"purpose", purpose}, {"code", code}}) << std::endl;
  // Counted only after the write: a failing stream throws, and then neither the tally nor the
  // current code changes.
  requests.push_back(now);
  allow(contact, purpose, code);
  return {};
}

void OneTimeCodes::allow(const std::string& contact, Purpose purpose, std::string code) {
  entries_[{contact, purpose}] = {std::move(code), now_() + code_lifetime, allowed_guesses};
}

Outcome<bool> OneTimeCodes::redeem(const std::string& contact,
                                   std::initializer_list<Purpose> purposes,
                                   const std::string& code) {
  const Instant now = now_();
  Tally& tally = tallies_[contact];
  if (now < tally.locked_until) {
    return refuse(Status::too_many_requests, "Too many attempts. Please try again in 15 minutes.");
  }
  // A wrong code costs a guess for each listed purpose that has a code, but adds only one entry to
  // the tally.
  for (const Purpose purpose : purposes) {
    if (is_right(contact, purpose, code)) return true;
  }
  forget_before(tally.wrong_codes, now - tally_window);
  tally.wrong_codes.push_back(now);
  if (tally.wrong_codes.size() >= allowed_wrong_codes) {
    tally.locked_until = now + tally_window;
    // Cleared so that counting starts from zero once the lock has run out.
    tally.wrong_codes.clear();
  }
  return false;
}

bool OneTimeCodes::is_right(const std::string& contact, Purpose purpose, const std::string& code) {
  const auto found = entries_.find({contact, purpose});
  if (found == entries_.end()) return false;
  Entry& entry = found->second;
  const bool is_right = now_() < entry.expiry && secrets_equal(entry.code, code);
  // An expired code counts as wrong even when it matches. The count starts at five, so the fifth
  // wrong guess erases the entry.
  if (is_right || --entry.guesses_left == 0) entries_.erase(found);
  return is_right;
}

}  // namespace tovali::server
