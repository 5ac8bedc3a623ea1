#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "server/api/reply.h"

namespace tovali::server {

enum class Purpose { login, reset, verification, email_link };

using Instant = std::chrono::steady_clock::time_point;
/// Tests put their own time in its place.
using Now = std::function<Instant()>;

/// Codes that prove a contact is the user's own. They live in memory, and are "sent" by adding a
/// line to the outbox file. Each contact may ask for only a few codes, and guess only a few times,
/// whatever the purposes.
class OneTimeCodes {
 public:
  explicit OneTimeCodes(std::filesystem::path outbox, Now now = std::chrono::steady_clock::now)
      : outbox_(std::move(outbox)), now_(std::move(now)) {}

  /// Replaces the contact's earlier code of that purpose.
  Outcome<void> send(const std::string& contact, Purpose purpose);
  /// Accepts a code that the user has already, for one more purpose.
  void allow(const std::string& contact, Purpose purpose, std::string code);
  /// True once for the right code of any of the purposes. A few wrong guesses void a code; more,
  /// of any codes, refuse every check of the contact for a while.
  Outcome<bool> redeem(const std::string& contact, std::initializer_list<Purpose> purposes,
                       const std::string& code);

 private:
  struct Entry {
    std::string code;
    Instant expiry;
    int guesses_left;
  };
  /// What a contact did lately, oldest first.
  struct Tally {
    std::deque<Instant> requests;
    std::deque<Instant> wrong_codes;
    Instant locked_until;
  };
  bool is_right(const std::string& contact, Purpose purpose, const std::string& code);

  std::filesystem::path outbox_;
  Now now_;
  std::map<std::pair<std::string, Purpose>, Entry> entries_;
  std::map<std::string, Tally> tallies_;
};

}  // namespace tovali::server
