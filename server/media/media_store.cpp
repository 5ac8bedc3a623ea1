/*
 * Stores uploaded files and finds them again by key. An upload takes two steps: presign makes up a
 * key and a signature and notes them as a ticket, then store accepts the bytes if both match and
 * the hour is not over. The tickets are shared between requests, so both steps hold the mutex.
 * Reading needs no ticket: find looks for the key in each folder in turn.
 */
#include "server/media/media_store.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "server/api/text.h"
#include "server/storage/secrets.h"

namespace tovali::server {
namespace {

// The type becomes a folder of the key, so a new one may hold only key characters.
const std::set<std::string> upload_types = {"thumbnail",   "document",         "audio",
                                            "video",       "environment-file", "reference-file",
                                            "target-file", "profile-pic"};

// No type here can run a script in a browser; everything else is served as plain bytes.
const std::map<std::string, std::string> content_types = {
    {".gif", "image/gif"},       {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},      {".png", "image/png"},
    {".webp", "image/webp"},     {".m4a", "audio/mp4"},
    {".mp3", "audio/mpeg"},      {".ogg", "audio/ogg"},
    {".wav", "audio/wav"},       {".mp4", "video/mp4"},
    {".mov", "video/quicktime"}, {".webm", "video/webm"},
    {".pdf", "application/pdf"}, {".txt", "text/plain; charset=utf-8"}};

bool is_key_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

/// A valid key cannot leave its folder, and needs no escaping in an address.
bool is_valid_key(const std::string& key) {
  // A segment may not start with a dot, which rules out "..", nor be empty, as in "a//b". A full
  // address fails on the ':' after its scheme, and address_of relies on that.
  return std::ranges::all_of(split(key, '/'), [](const std::string& segment) {
    return !segment.empty() && segment.front() != '.' &&
           std::ranges::all_of(segment, is_key_character);
  });
}

/// Keeps the end of a long name, where its extension is.
std::string key_segment_for(std::string file_name) {
  constexpr std::size_t max_length = 120;
  if (file_name.size() > max_length) file_name.erase(0, file_name.size() - max_length);
  // Works byte by byte, so a letter that takes two bytes in UTF-8 becomes two underscores.
  std::ranges::replace_if(file_name, std::not_fn(is_key_character), '_');
  // is_valid_key would refuse a leading dot, so ".png" is stored as "_.png".
  return file_name.starts_with('.') ? "_" + file_name : file_name;
}

}  // namespace

Reply MediaStore::presign(const std::string& upload_type, const std::string& file_name) {
  if (!upload_types.contains(upload_type))
    return refuse(Status::bad_request, "Unknown upload type");
  if (file_name.empty()) return refuse(Status::bad_request, "A file name is required");

  // The page tells a key from an address by its first folder.
  const std::string key =
      "courses/" + upload_type + "/" + random_hex(16) + "/" + key_segment_for(file_name);
  const std::string signature = random_hex(16);
  const std::scoped_lock lock(mutex_);
  // The steady clock keeps the hour right even if the system's time is changed.
  tickets_[key] = {signature, std::chrono::steady_clock::now() + std::chrono::hours(1)};
  return Json{{"uploadUrl", address_of(key) + "?signature=" + signature},
              {"key", key},
              {"contentType", content_type_of(key)}};
}

Outcome<void> MediaStore::store(const std::string& key, const std::string& signature,
                                std::string_view bytes) {
  // Held until the file is written, so that two uploads cannot use one ticket at the same time.
  const std::scoped_lock lock(mutex_);
  const auto ticket = tickets_.find(key);
  if (ticket == tickets_.end() || !secrets_equal(ticket->second.signature, signature) ||
      ticket->second.expiry < std::chrono::steady_clock::now()) {
    return refuse(Status::forbidden, "This upload address is not valid any more");
  }
  // Uploads go to the first folder, which find also searches first; there must be at least one.
  const auto file = folders_.front() / key;
  std::filesystem::create_directories(file.parent_path());
  // Without the flush, a write that fails late, as on a full disk, could go unnoticed here. The
  // partial file is removed but the ticket stays, so the upload can be tried again until it
  // expires.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    std::filesystem::remove(file);
    return refuse(Status::server_error, "The file could not be stored");
  }
  tickets_.erase(ticket);
  return {};
}

Outcome<std::filesystem::path> MediaStore::find(const std::string& key) const {
  if (!is_valid_key(key)) return refuse(Status::bad_request, "This is not a media key");
  for (const auto& folder : folders_) {
    // With the error code, a folder that cannot be read counts as not having the file, and the
    // search goes on.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / key, ignored)) return folder / key;
  }
  return refuse(Status::not_found, "There is no such file");
}

// Takes a full address as well and returns it unchanged, so callers need not know which of the two
// they hold.
std::string MediaStore::address_of(const std::string& key_or_address) const {
  return is_valid_key(key_or_address) ? origin_ + "/media/" + key_or_address : key_or_address;
}

// The reverse of address_of: it strips this server's own prefix and leaves a key or a foreign
// address as it is.
std::string MediaStore::key_of(const std::string& key_or_address) const {
  const std::string prefix = origin_ + "/media/";
  return key_or_address.starts_with(prefix) ? key_or_address.substr(prefix.size()) : key_or_address;
}

std::string content_type_of(const std::filesystem::path& file) {
  // Only the last extension counts, in any case: "photo.JPG" is image/jpeg, while "a.txt.gz" is
  // served as plain bytes.
  const auto found = content_types.find(lower_case(file.extension()));
  return found == content_types.end() ? "application/octet-stream" : found->second;
}

}  // namespace tovali::server
