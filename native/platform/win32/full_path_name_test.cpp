#include "platform/win32/full_path_name.h"

#include <gmock/gmock.h>

#include "platform/files.h"

namespace tovali::platform {
namespace {

std::string joined(std::string_view unopened, std::string_view resolved = R"(C:\data)") {
  const auto path = join_unopened(path_from_utf8(resolved), path_from_utf8(unopened));
  return path ? path_to_utf8(*path) : "refused";
}

TEST(JoinUnopened, RefusesNamesThatWindowsWouldReadAsOthers) {
  EXPECT_EQ(joined(""), R"(C:\data)");
  EXPECT_EQ(joined(R"(new\பாடம்.txt)"), R"(C:\data\new\பாடம்.txt)");
  EXPECT_EQ(joined(R"(blank \x)"), R"(C:\data\blank \x)");  // kept where it is not last

  for (const auto* unopened : {R"(..\secret)", R"(new\..\..\secret)", R"(.\x)", "NUL", R"(new\NUL)",
                               "dot.", "blank ", "both. ", R"(dot.\x)"}) {
    EXPECT_EQ(joined(unopened), "refused") << unopened;
  }
  EXPECT_EQ(joined("", R"(C:\data\dot.)"), "refused");
}

}  // namespace
}  // namespace tovali::platform
