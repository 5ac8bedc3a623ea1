#include "server/accounts/one_time_codes.h"

#include <fstream>

#include "server/api/json.h"
#include "server/storage/secrets.h"

namespace tovali::server {

NLOHMANN_JSON_SERIALIZE_ENUM(Purpose, {{Purpose::login, "login"},
                                       {Purpose::reset, "reset"},
                                       {Purpose::verification, "verification"},
                                       {Purpose::email_link, "email-link"}})

constexpr std::chrono::minutes code_lifetime{10};
constexpr int allowed_guesses = 5;

void OneTimeCodes::send(const std::string& contact, Purpose purpose) {
  const std::string code = purpose == Purpose::email_link ? random_hex(16) : random_digits(6);
  std::ofstream outbox(outbox_, std::ios::app);
  outbox.exceptions(std::ios::failbit | std::ios::badbit);
  outbox << to_text({{"to", contact}, {"purpose", purpose}, {"code", code}}) << std::endl;
  allow(contact, purpose, code);
}

void OneTimeCodes::allow(const std::string& contact, Purpose purpose, std::string code) {
  entries_[{contact, purpose}] = {std::move(code), std::chrono::steady_clock::now() + code_lifetime,
                                  allowed_guesses};
}

bool OneTimeCodes::redeem(const std::string& contact, Purpose purpose, const std::string& code) {
  const auto found = entries_.find({contact, purpose});
  if (found == entries_.end()) return false;
  Entry& entry = found->second;
  const bool is_right =
      std::chrono::steady_clock::now() < entry.expiry && secrets_equal(entry.code, code);
  if (is_right || --entry.guesses_left == 0) entries_.erase(found);
  return is_right;
}

}  // namespace tovali::server
