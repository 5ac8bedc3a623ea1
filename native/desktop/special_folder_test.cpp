#include "desktop/special_folder.h"

#include <gtest/gtest.h>

namespace tovali {
namespace {

TEST(SpecialFolder, KnowsItsFoldersInAnyCaseAndNamesAnUnknownOneAsReceived) {
  const std::string folder = check_special_folder_path_exists(" MUSIC ", "  ")->resolved_path;
  const auto missing = check_special_folder_path_exists("music", R"(a\..\no such file )").value();
  EXPECT_FALSE(missing.exists || missing.is_file || missing.is_directory);
  EXPECT_TRUE(missing.resolved_path.starts_with(folder));
  EXPECT_TRUE(missing.resolved_path.ends_with("no such file "));
  EXPECT_EQ(check_special_folder_path_exists(" Temp", "").error(),
            "Unsupported special folder:  Temp");
}

TEST(SpecialFolder, RefusesPathsThatLeaveTheFolder) {
  for (const std::string path : {"/etc/passwd", R"(\Windows)", R"(\\host\share)", R"(C:\Windows)",
                                 "C:notes", "..", R"(a\..\..\b)", "./a//../..", ".. "}) {
    const auto check = check_special_folder_path_exists("documents", path);
    EXPECT_EQ(check ? "" : check.error(), "Path leaves the special folder: " + path);
  }
}

}  // namespace
}  // namespace tovali
