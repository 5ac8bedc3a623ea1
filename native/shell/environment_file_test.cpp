#include "shell/environment_file.h"

#include <gtest/gtest.h>

#include "platform/testing/temporary_folder.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

using platform::environment_variable;

TEST(EnvironmentFile, SetsOnlyVariablesThatAreNotSetYet) {
  const platform::TemporaryFolder folder;
  platform::set_environment_variable("ENV_KEPT", "mine");
  ASSERT_TRUE(load_environment_file(folder.write(
      ".env",
      "# comment\r\n\r\nENV_KEPT=theirs\r\nexport ENV_PLAIN = a=b # why\nENV_QUOTED=\" # \"")));

  EXPECT_EQ(environment_variable("ENV_KEPT"), "mine");
  EXPECT_EQ(environment_variable("ENV_PLAIN"), "a=b");
  EXPECT_EQ(environment_variable("ENV_QUOTED"), " # ");
}

TEST(EnvironmentFile, SetsNothingFromAMissingOrMalformedFile) {
  const platform::TemporaryFolder folder;
  EXPECT_FALSE(load_environment_file(folder.path() / "missing"));
  for (const std::string line : {"no equals sign", "=value", "A='open"}) {
    EXPECT_EQ(load_environment_file(folder.write(".env", "ENV_EARLY=1\n" + line)),
              fail("line 2 is not of the form name=value"));
  }
  EXPECT_EQ(environment_variable("ENV_EARLY"), std::nullopt);
}

TEST(SessionEnvironment, ComesFromTheFileOfAKnownSessionTypeOnly) {
  const platform::TemporaryFolder folder;
  folder.write(".env.wayland", "ENV_WAYLAND=1");
  ASSERT_TRUE(load_session_environment("Wayland", folder.path()));
  ASSERT_TRUE(load_session_environment("tty", folder.path()));
  EXPECT_EQ(environment_variable("ENV_WAYLAND"), std::nullopt);

  EXPECT_FALSE(load_session_environment("x11", folder.path()));
  folder.write(".env.x11", "ENV_X11=file\nENV_SET=file");
  platform::set_environment_variable("ENV_SET", "environment");
  ASSERT_TRUE(load_session_environment("x11", folder.path()));
  EXPECT_EQ(environment_variable("ENV_X11"), "file");
  EXPECT_EQ(environment_variable("ENV_SET"), "environment");
}

TEST(SessionEnvironment, NamesTheSessionTypeAsItIsSetWhenItIsText) {
  platform::set_environment_variable("XDG_SESSION_TYPE", "Wayland");
  EXPECT_EQ(session_type(), "Wayland");
  // Windows keeps its environment as UTF-16, in which no such value can arise.
  if (platform::system_name() == "linux") {
    platform::set_environment_variable("XDG_SESSION_TYPE", "x11\xff");
    EXPECT_EQ(session_type(), "unknown");
  }
}

}  // namespace
}  // namespace tovali
