#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace tovali::server {

enum class Purpose { login, reset, verification, email_link };

/// Codes that prove a contact is the user's own. They live in memory, and are "sent" by adding a
/// line to the outbox file.
class OneTimeCodes {
 public:
  explicit OneTimeCodes(std::filesystem::path outbox) : outbox_(std::move(outbox)) {}

  /// Replaces the contact's earlier code of that purpose.
  void send(const std::string& contact, Purpose purpose);
  /// Accepts a code that the user has already, for one more purpose.
  void allow(const std::string& contact, Purpose purpose, std::string code);
  /// True once for the right code. A few wrong guesses void it.
  bool redeem(const std::string& contact, Purpose purpose, const std::string& code);

 private:
  struct Entry {
    std::string code;
    std::chrono::steady_clock::time_point expiry;
    int guesses_left;
  };
  std::filesystem::path outbox_;
  std::map<std::pair<std::string, Purpose>, Entry> entries_;
};

}  // namespace tovali::server
