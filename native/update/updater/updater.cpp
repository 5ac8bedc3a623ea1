#include "update/updater/updater.h"

#include <cstdlib>

#include "platform/http.h"
#include "platform/http_status.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

/// Deeper than any manifest; a far deeper one would overflow the stack when it is copied.
constexpr int kDeepestManifest = 32;

/// Only the package is signed, so the feed that names its version has to be trustworthy itself.
bool is_protected_in_transit(const std::string& url) {
  const bool is_loopback = url.starts_with("http://127.0.0.1:") && url.find('@') == url.npos;
  return url.starts_with("https://") || is_loopback;
}

std::optional<std::string> text_at(const Json& json, const std::string& pointer) {
  const Json::json_pointer place(pointer);
  if (!json.contains(place) || !json.at(place).is_string()) return std::nullopt;
  return json.at(place).get<std::string>();
}

Result<std::optional<Update>> read_manifest(const std::string& text, const Version& current) {
  const auto within_depth = [](int depth, auto, const Json&) { return depth < kDeepestManifest; };
  Json manifest = Json::parse(text, within_depth, false);
  if (!manifest.is_object()) return fail("the update manifest is not a JSON object");
  const std::string version_text = text_at(manifest, "/version").value_or("");
  const auto version = Version::parse(version_text);
  if (!version) return fail("the update manifest has no valid version");
  if (*version <= current) return std::nullopt;

  const std::string target = fmt::format("{}-x86_64", platform::system_name());
  const auto url = text_at(manifest, "/platforms/" + target + "/url");
  const auto signature = text_at(manifest, "/platforms/" + target + "/signature");
  if (!url || !signature) return fail("the update manifest has no signed package for {}", target);
  return Update{.version = version_text,
                .notes = text_at(manifest, "/notes").value_or(""),
                .url = *url,
                .signature = *signature,
                .manifest = std::move(manifest)};
}

}  // namespace

Result<Updater> Updater::build(const Context& context) {
  const auto& endpoints = context.updater.endpoints;
  if (endpoints.empty() || !is_protected_in_transit(endpoints.front())) {
    return fail("the update feed needs an https address");
  }
  const auto key = parse_public_key(context.updater.pubkey);
  if (!key) return fail(key.error());
  const auto version = Version::parse(context.version);
  if (!version) return fail("the program's own version is malformed");

  Updater updater;
  updater.endpoint_ = endpoints.front();
  updater.user_agent_ = "tovali-updater/" + context.version;
  updater.key_ = *key;
  updater.current_version_ = *version;
  return updater;
}

Result<std::optional<Update>> Updater::check() const {
  return fetch(endpoint_, "application/json", "Feed").and_then([&](const std::string& text) {
    return read_manifest(text, current_version_);
  });
}

Result<std::string> Updater::download(const Update& update) const {
  return fetch(update.url, "application/octet-stream", "Download");
}

Result<> Updater::verify(const Update& update, std::string_view package) const {
  return verify_signature(package, update.signature, key_);
}

Result<std::string> Updater::fetch(const std::string& url, std::string_view accept,
                                   std::string_view what) const {
  const auto response =
      platform::http_get(url, {fmt::format("Accept: {}", accept), "User-Agent: " + user_agent_});
  if (!response) return fail(response.error());
  if (const int status = (*response)->status(); !platform::is_success(status)) {
    return fail("{} request failed with status: {}", what, platform::describe_status(status));
  }
  std::string body;
  const auto read = (*response)->read_body([&](std::string_view piece) {
    body += piece;
    return true;
  });
  if (!read) return fail(read.error());
  return body;
}

Failure hand_over(const platform::StagedUpdate& staged, const std::function<void()>& before_exit) {
  auto arguments = platform::process_arguments();
  if (!arguments.empty()) arguments.erase(arguments.begin());
  before_exit();
  const auto launched = platform::launch_update(staged, arguments);
  if (launched) platform::exit_process(EXIT_SUCCESS);
  return fail(launched.error());
}

}  // namespace tovali
