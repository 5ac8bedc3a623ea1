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

}  // namespace
}  // namespace tovali
