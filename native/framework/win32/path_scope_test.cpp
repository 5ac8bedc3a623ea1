#include "framework/access/path_scope.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/testing/temporary_folder.h"
#include "platform/testing/win32/wine_drive.h"

namespace tovali {
namespace {

using platform::through_wine_root_drive;
using testing::Eq;
using testing::Optional;

TEST(PathScope, CountsAFolderByTheDriveThatItLeadsToAsWellAsByItsOwn) {
  const platform::TemporaryFolder folder;
  const auto own = folder.write("data/own", "own");
  const auto other = folder.write("other/secret", "secret");
  // Named on Z:, the folder resolves to the C: under which Wine keeps the temporary folder, as a
  // profile folder moved to another drive behind a junction resolves to that drive.
  const auto data = through_wine_root_drive(folder.path() / "data");
  if (!data) GTEST_SKIP() << "Only Wine has a second drive for the same folder";
  ASSERT_THAT(platform::path_root(*data), Optional(Eq("Z:")));
  const AppPaths paths{.app_local_data = *data};
  const PathScope scope{{BaseDirectory::app_local_data}};

  EXPECT_THAT(scope.admit(own, paths), Optional(own)) << "as our own commands give it back";
  EXPECT_THAT(scope.admit(*data / "own", paths), Optional(own));
  EXPECT_EQ(scope.admit(other, paths), std::nullopt);
  EXPECT_EQ(scope.admit(through_wine_root_drive(other).value(), paths), std::nullopt);
  EXPECT_EQ(scope.admit(R"(\\127.0.0.1\share\own)", paths), std::nullopt);
}

}  // namespace
}  // namespace tovali
