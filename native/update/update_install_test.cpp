#include "update/update_install.h"

#include <gmock/gmock.h>

#include "foundation/base64.h"
#include "foundation/text.h"
#include "framework/testing/test_app.h"
#include "platform/files.h"
#include "platform/installer.h"
#include "platform/process.h"
#include "platform/testing/canned_server.h"
#include "platform/testing/eventually.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/stand_in.h"
#include "platform/this_process.h"
#include "update/update_flag.h"
#include "update/updater/s_expression.h"
#include "update/updater/updater.h"

namespace tovali {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A fresh key pair. Every one has the same id, so only the mathematics tells them apart.
class SigningKey {
 public:
  SigningKey() {
    gcry_sexp_t pair = nullptr;
    gcry_pk_genkey(
        &pair, s_expression("(genkey (ecc (curve Ed25519) (flags eddsa transient-key)))").get());
    pair_.reset(pair);
  }

  std::string public_text() const {
    return encode_base64("A test key\n" + encode_base64(kTagAndId + part(pair_, "q")) + "\n");
  }

  std::string sign(std::string_view package) const {
    gcry_sexp_t made = nullptr;
    gcry_pk_sign(&made, signed_message(package).get(), pair_.get());
    const SExpression signature(made, gcry_sexp_release);
    return encode_base64(kTagAndId + part(signature, "r") + part(signature, "s"));
  }

 private:
  static constexpr const char* kTagAndId = "Ed12345678";

  static std::string part(const SExpression& whole, const char* name) {
    const SExpression found(gcry_sexp_find_token(whole.get(), name, 0), gcry_sexp_release);
    std::size_t size = 0;
    const char* bytes = gcry_sexp_nth_data(found.get(), 1, &size);
    return {bytes, size};
  }

  SExpression pair_{nullptr, gcry_sexp_release};
};

/// No test here gets as far as the hand-over, which would replace and end this program.
class UpdateInstall : public testing::Test {
 protected:
  UpdateInstall() {
    platform::set_environment_variable("LOCALAPPDATA",
                                       platform::path_to_utf8(app_.folder().path()));
  }

  Context context() {
    Context context = TestApp::plain_context();
    context.updater = {{server_.url("/latest.json")}, key_.public_text()};
    return context;
  }

  static std::string manifest(const std::string& version, const std::string& url,
                              const std::string& signature) {
    Json json{{"version", version}};
    json["platforms"][fmt::format("{}-x86_64", platform::system_name())] = {
        {"url", url}, {"signature", signature}};
    return to_json_text(json);
  }

  /// Runs the flow against a feed with this text, and gives its error.
  std::string install(const std::string& feed) {
    server_.answer("/latest.json", feed);
    return install();
  }

  std::string install() {
    std::string error;
    app_.app().start_worker([&] {
      const auto outcome = perform_update_install(app_.app(), clock_);
      app_.app().post([&error, outcome] { error = outcome.error(); });
    });
    EXPECT_TRUE(app_.system().run_until([&] { return !error.empty(); }));
    return error;
  }

  std::vector<std::string> logged_events() {
    const auto log =
        platform::read_file(app_.folder().path() / "TovaliUpdateDiag/tovali-update.log");
    std::vector<std::string> events;
    for (const std::string_view line : split(trim_white_space(*log), "\n")) {
      events.emplace_back(split(line, " ").at(3).substr(std::strlen("event=")));
    }
    return events;
  }

  /// The same server under a name that is not the loopback address itself.
  static std::string elsewhere(std::string url) {
    return url.replace(url.find("127.0.0.1"), std::strlen("127.0.0.1"), "localhost");
  }

  static std::string redirect_to(const std::string& url) { return "302 Found\r\nLocation: " + url; }

  static void refuse_exit_while_updating(App&, ExitRequest& request) {
    request.prevent_exit = update_in_progress_flag;
  }

  platform::CannedServer server_;
  SigningKey key_;
  platform::ManualClock clock_;
  TestApp app_{{.run_event_handler = refuse_exit_while_updating}, context()};
  const std::string package_ = std::string(100'000, 'p');
  const std::string url_ = server_.answer("/package", package_);
};

TEST_F(UpdateInstall, AnUpdateThatCannotBeTrustedLeavesTheWindowsOpen) {
  const std::string signature = key_.sign(package_);
  std::string flipped = package_;
  flipped[99'000] ^= 1;
  const std::string mismatch = "update download failed: the package does not match its signature";
  // Signed with another key, so that a package fetched in spite of its address goes no further.
  const std::string foreign = SigningKey().sign(package_);
  const std::string plain = "update download failed: the update package needs an https address";
  const struct {
    std::string feed, error;
  } cases[] = {
      {manifest("2.0.2", url_, signature), "No update available"},
      {manifest("1.10.0", url_, signature), "No update available"},
      {"<html>", "update check failed: the update manifest is not a JSON object"},
      {std::string(200'000, '[') + std::string(200'000, ']'), "update check failed: "},
      {R"({"version": 3})", "update check failed: the update manifest has no valid version"},
      {R"({"version": "3.0.0", "platforms": [1]})", "update check failed: "},
      {manifest("2.1.0", server_.answer("/gone", "", "404 No"), signature),
       "update download failed: Download request failed with status: 404 Not Found"},
      {manifest("2.1.0", server_.answer("/flipped", flipped), signature), mismatch},
      {manifest("2.1.0", url_, SigningKey().sign(package_)), mismatch},
      {manifest("2.1.0", url_, ""), "update download failed: the package's signature is malformed"},
      {manifest("2.1.0", elsewhere(url_), foreign), plain},
      {manifest("2.1.0", server_.answer("/moved", "", redirect_to(elsewhere(url_))), foreign),
       plain},
  };
  for (const auto& [feed, error] : cases) {
    EXPECT_THAT(install(feed), StartsWith(error)) << feed.substr(0, 200);
    EXPECT_THAT(app_.app().window_labels(), ElementsAre("main", "panel"));
    EXPECT_FALSE(update_in_progress_flag);
  }
  EXPECT_THAT(server_.last_request(), HasSubstr("Accept: application/octet-stream\r\n"));
}

TEST_F(UpdateInstall, AFeedReachedOverPlainHttpIsRefused) {
  Context plain = context();
  plain.updater.endpoints = {elsewhere(server_.url("/latest.json"))};
  const std::string refusal = Updater::build(plain).error();
  EXPECT_EQ(refusal, "the update feed needs an https address");

  const std::string old = server_.answer("/old.json", manifest("2.0.2", url_, key_.sign(package_)));
  server_.answer("/latest.json", "", redirect_to(old));
  EXPECT_EQ(install(), "No update available");
  server_.answer("/latest.json", "", redirect_to(elsewhere(old)));
  EXPECT_EQ(install(), "update check failed: " + refusal);
  // WinHTTP answers with a redirect that it declines, one from https to http, instead of following
  // it; it declines this one too.
  server_.answer("/latest.json", "", "300 Multiple Choices\r\nLocation: " + elsewhere(old));
  EXPECT_EQ(install(), "update check failed: " + refusal);
}

TEST_F(UpdateInstall, AWebViewThatDoesNotLetGoGivesNoInstallerButARestart) {
  const platform::StandIn program(platform::web_view_image_name());
  const auto web_view =
      platform::start_process({platform::path_to_utf8(program.file()), {"--linger"}}).value();

  const std::string error = install(manifest("2.0.10", url_, key_.sign(package_)));
  web_view->terminate();
  EXPECT_TRUE(platform::eventually([&] { return web_view->exit_code().has_value(); }));

  EXPECT_THAT(error, StartsWith("WebView2 user-data release timed out after 15000ms "
                                "(udf_free=true, remaining_pids="));
  EXPECT_THAT(
      logged_events(),
      ElementsAre("update_install_start", "update_download_start", "update_download_finished",
                  "update_shutdown_start", "cleanup_start", "webview2_pids_snapshot",
                  "key_listener_stop", "speech_cancel", "panel_destroy_requested",
                  "panel_destroy_completed", "main_destroy_requested", "main_destroy_completed",
                  "webview2_release_wait_start", "webview2_release_timeout",
                  "update_failed_restarting"));
  EXPECT_EQ(app_.app().run(), Ending::restart);
}

}  // namespace
}  // namespace tovali
