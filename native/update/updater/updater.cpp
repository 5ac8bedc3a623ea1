/*
 * Finds, fetches and checks updates, and starts the staged one. Updater::build validates the
 * settings once, so check, download and verify can rely on the endpoint, key and version it
 * stored. check and download share fetch, which applies the https rule to the addresses it visits;
 * check then passes the text to read_manifest. The resulting Update carries the address and
 * signature that download and verify need. download hands back unchecked bytes, so verify has to
 * come before anything is staged.
 */
#include "update/updater/updater.h"

#include <cstdlib>

#include "foundation/ascii.h"
#include "platform/http.h"
#include "platform/http_status.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

/// Deeper than any manifest; a far deeper one would overflow the stack when it is copied.
constexpr int kDeepestManifest = 32;

/// What the updater fetches, and the names that its failures give it.
struct Resource {
  std::string_view accept;
  std::string_view request;
  std::string_view name;
};

constexpr Resource kFeed{.accept = "application/json", .request = "Feed", .name = "feed"};
constexpr Resource kPackage{
    .accept = "application/octet-stream", .request = "Download", .name = "package"};

/// Only the package is signed, so the feed that names its version has to be trustworthy itself:
/// every address on the way to it, and to the package, redirect targets included.
bool is_protected_in_transit(std::string_view url) {
  const std::string address = ascii_lower(url);
  // The colon ends the host, so a longer name that begins with these digits does not pass. Text
  // before an '@' is user information, and the real host would follow it, so such a plain http
  // address is refused as well.
  const bool is_loopback =
      address.starts_with("http://127.0.0.1:") && address.find('@') == address.npos;
  return address.starts_with("https://") || is_loopback;
}

Failure needs_https(const Resource& resource) {
  return fail("the update {} needs an https address", resource.name);
}

std::optional<std::string> text_at(const Json& json, const std::string& pointer) {
  const Json::json_pointer place(pointer);
  if (!json.contains(place) || !json.at(place).is_string()) return std::nullopt;
  return json.at(place).get<std::string>();
}

Result<std::optional<Update>> read_manifest(const std::string& text, const Version& current) {
  // Returning false drops the nested value while parsing goes on. The last argument turns
  // exceptions off, so malformed text yields a discarded value, which the object test below
  // refuses.
  const auto within_depth = [](int depth, auto, const Json&) { return depth < kDeepestManifest; };
  Json manifest = Json::parse(text, within_depth, false);
  if (!manifest.is_object()) return fail("the update manifest is not a JSON object");
  const std::string version_text = text_at(manifest, "/version").value_or("");
  const auto version = Version::parse(version_text);
  if (!version) return fail("the update manifest has no valid version");
  // An equal or older version is a success without an update. It is decided before the package is
  // looked up, so such a manifest needs no entry for this platform.
  if (*version <= current) return std::nullopt;

  const std::string target = fmt::format("{}-x86_64", platform::system_name());
  const auto url = text_at(manifest, "/platforms/" + target + "/url");
  const auto signature = text_at(manifest, "/platforms/" + target + "/signature");
  if (!url || !signature) return fail("the update manifest has no signed package for {}", target);
  // Braced initialisers run in order, so the notes are read before the manifest is moved from.
  return Update{.version = version_text,
                .notes = text_at(manifest, "/notes").value_or(""),
                .url = *url,
                .signature = *signature,
                .manifest = std::move(manifest)};
}

Result<std::string> fetch(const std::string& url, const Resource& resource,
                          const std::string& user_agent) {
  const auto may_visit = [&](std::string_view address) -> Result<> {
    if (!is_protected_in_transit(address)) return needs_https(resource);
    return {};
  };
  const auto response = platform::http_get(
      url, {fmt::format("Accept: {}", resource.accept), "User-Agent: " + user_agent}, may_visit);
  if (!response) return fail(response.error());
  if (const int status = (*response)->status(); !platform::is_success(status)) {
    return fail("{} request failed with status: {}", resource.request,
                platform::describe_status(status));
  }
  std::string body;
  const auto read = (*response)->read_body([&](std::string_view piece) {
    body += piece;
    return true;
  });
  if (!read) return fail(read.error());
  return body;
}

}  // namespace

Result<Updater> Updater::build(const Context& context) {
  const auto& endpoints = context.updater.endpoints;
  // Just the first endpoint is used; an empty list gets the same failure as an unprotected
  // address.
  if (endpoints.empty() || !is_protected_in_transit(endpoints.front())) return needs_https(kFeed);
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
  return fetch(endpoint_, kFeed, user_agent_).and_then([&](const std::string& text) {
    return read_manifest(text, current_version_);
  });
}

Result<std::string> Updater::download(const Update& update) const {
  return fetch(update.url, kPackage, user_agent_);
}

Result<> Updater::verify(const Update& update, std::string_view package) const {
  return verify_signature(package, update.signature, key_);
}

Failure hand_over(const platform::StagedUpdate& staged, const std::function<void()>& before_exit) {
  auto arguments = platform::process_arguments();
  // The first argument is the program's own name, and the launch takes the rest.
  if (!arguments.empty()) arguments.erase(arguments.begin());
  // The cleanup comes before the launch because a successful launch ends the process at once. When
  // the launch fails, the cleanup has already happened.
  before_exit();
  const auto launched = platform::launch_update(staged, arguments);
  if (launched) platform::exit_process(EXIT_SUCCESS);
  return fail(launched.error());
}

}  // namespace tovali
