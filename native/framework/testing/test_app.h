#pragma once

#include "framework/app.h"
#include "platform/testing/fake_window_system.h"
#include "platform/testing/temporary_folder.h"

namespace tovali {

/// A started application on fake windows, with its folders in a temporary one. The test plays the
/// two pages.
class TestApp {
 public:
  /// The windows "main" and "panel". With no command table of its own, a context gets one that
  /// grants both windows every command of the plug-ins under test.
  static Context plain_context();

  explicit TestApp(AppDefinition definition, Context context = plain_context());
  ~TestApp() { app_->cleanup_before_exit(); }

  App& app() { return *app_; }
  platform::FakeWindowSystem& system() { return *system_; }
  const platform::TemporaryFolder& folder() const { return folder_; }

  /// Calls a command from a page and runs the loop until it is answered.
  Result<Json> invoke(const std::string& command, Json args = Json::object(),
                      const std::string& window_label = "main");
  /// Sends any text after a call number and runs the loop until it is answered.
  Result<Json> send_request(const std::string& body, const std::string& window_label = "main");
  /// Calls a command without waiting, for one that destroys the calling window.
  void invoke_and_forget(const std::string& command, Json args = Json::object());

  void listen(const std::string& event, const std::string& window_label = "main");
  /// The payloads that listen() has heard, once the tasks that are waiting have run.
  std::vector<Json> heard(const std::string& event, const std::string& window_label = "main");

 private:
  std::uint64_t send(const std::string& body, const std::string& window_label);

  platform::TemporaryFolder folder_;
  platform::FakeWindowSystem* system_;
  std::unique_ptr<App> app_;
  std::uint64_t last_id_ = 0;
  std::map<std::pair<std::string, std::string>, std::uint64_t> listeners_;
};

}  // namespace tovali
