#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/api/reply.h"

namespace tovali::server {

/// Files by key, in place of a blob store. An uploaded file's key holds a random folder name, so
/// knowing its address is the right to read it. Safe to use from any thread.
class MediaStore {
 public:
  /// Uploads go to the first folder; the others hold files that come with the server.
  MediaStore(std::string origin, std::vector<std::filesystem::path> folders)
      : origin_(std::move(origin)), folders_(std::move(folders)) {}

  /// {uploadUrl, key, contentType} for one upload within the next hour.
  Reply presign(const std::string& upload_type, const std::string& file_name);
  Outcome<void> store(const std::string& key, const std::string& signature, std::string_view bytes);
  Outcome<std::filesystem::path> find(const std::string& key) const;

  /// Anything that is an address already stays as it is.
  std::string address_of(const std::string& key_or_address) const;
  /// The reverse, so that stored records survive a change of port.
  std::string key_of(const std::string& key_or_address) const;

 private:
  struct Ticket {
    std::string signature;
    std::chrono::steady_clock::time_point expiry;
  };
  const std::string origin_;
  const std::vector<std::filesystem::path> folders_;
  std::mutex mutex_;
  std::map<std::string, Ticket> tickets_;
};

std::string content_type_of(const std::filesystem::path& file);

}  // namespace tovali::server
