#include <gmock/gmock.h>

#include "framework/plugins/standard_plugins.h"
#include "framework/testing/test_app.h"
#include "platform/files.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "data/store/auth.json";

/// One run of the application, started with the file that an earlier one left.
struct Session {
  explicit Session(const std::optional<std::string>& file = {}, Json options = Json::object()) {
    if (file) app.folder().write(kFile, *file);
    EXPECT_TRUE(call("load", std::move(options)));
  }

  Result<Json> call(const std::string& command, Json args = Json::object()) {
    args.update({{"name", "auth.json"}, {"key", "auth_token"}});
    return app.invoke("plugin:store|" + command, args);
  }

  Json token() { return call("get").value(); }
  fs::path path() const { return app.folder().path() / kFile; }
  std::string file() const { return platform::read_file(path()).value(); }

  TestApp app{{.plugins = {init_store_plugin()}}};
};

TEST(Store, KeepsAValueForTheNextRunWhereOnlyThisUserCanReadIt) {
  Session first;
  ASSERT_TRUE(first.call("set", {{"value", "secret-token"}}));
  if (platform::system_name() == "windows") {
    EXPECT_THAT(first.file(), testing::Not(testing::HasSubstr("secret-token")));
  } else {
    EXPECT_EQ(fs::status(first.path()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }

  Session second(first.file());
  EXPECT_EQ(second.token(), "secret-token");
  ASSERT_TRUE(second.call("delete"));
  EXPECT_EQ(Session(second.file()).token(), nullptr);
}

TEST(Store, StartsFromItsDefaultsAndWaitsForSaveWhenAskedTo) {
  Session session({}, {{"defaults", {{"auth_token", "default"}}}, {"autoSave", false}});
  EXPECT_EQ(session.token(), "default");
  ASSERT_TRUE(session.call("set", {{"value", "new"}}));
  EXPECT_FALSE(fs::exists(session.path()));
  ASSERT_TRUE(session.call("save"));
  EXPECT_EQ(Session(session.file()).token(), "new");
}

TEST(Store, ReplacesADamagedFile) {
  Session session(R"({"auth_token":)");
  EXPECT_EQ(session.token(), nullptr);
  ASSERT_TRUE(session.call("set", {{"value", "new"}}));
  EXPECT_EQ(Session(session.file()).token(), "new");
}

TEST(Store, AcceptsOnlyAPlainFileName) {
  Session session;
  for (const std::string name : {"", "..", "../auth.json", "/tmp/a", "a\\b", "C:a"}) {
    EXPECT_EQ(session.app.invoke("plugin:store|load", {{"name", name}}).error(),
              "Not allowed to use store " + name);
  }
}

}  // namespace
}  // namespace tovali
