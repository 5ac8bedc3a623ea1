#include "platform/files.h"

#include <gmock/gmock.h>

namespace tovali::platform {
namespace {

std::string root_of(std::string_view path) {
  const auto root = path_root(path_from_utf8(path));
  return root ? path_to_utf8(*root) : "none";
}

TEST(PathRoot, IsReadFromTheTextOfEveryFormOfPath) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(C:\Users\learner)", "C:"},
      {"c:/Users", "c:"},
      {R"(\\?\C:\Users)", "C:"},
      {R"(\\?\C:)", R"(\\?\C:)"},  // the volume, not its folders
      {R"(\\127.0.0.1\share\x)", R"(\\127.0.0.1\share)"},
      {"//127.0.0.1/share", R"(\\127.0.0.1\share)"},
      {R"(\\127.0.0.1\share\..\..\other\x)", R"(\\127.0.0.1\share)"},
      {R"(\\?\UNC\127.0.0.1\share\x)", R"(\\127.0.0.1\share)"},
      {R"(\\?\unc\127.0.0.1\share)", R"(\\127.0.0.1\share)"},
      {R"(\\localhost@SSL\DavWWWRoot\x)", R"(\\localhost@SSL\DavWWWRoot)"},
      {R"(\\localhost@8080\share)", R"(\\localhost@8080\share)"},
      {R"(\\.\C:\Users)", R"(\\.\C:)"},
      {R"(\\.\UNC\127.0.0.1\share\x)", R"(\\.\UNC)"},
      {"//./pipe/x", R"(\\.\pipe)"},
      {"//?/C:/Users", R"(\\.\C:)"},
      {R"(\\?\GLOBALROOT\Device\Mup\127.0.0.1\share)", R"(\\?\GLOBALROOT)"},
      // Roots that Windows or Wine would read as others.
      {R"(\\.\C:\..\UNC\127.0.0.1\share)", "none"},
      {R"(\\?\UNC\127.0.0.1\share\..\..\other\share)", "none"},
      {R"(\\?\C:\Users\.\x)", "none"},
      // No full paths.
      {R"(Users\x)", "none"},
      {"C:Users", "none"},
      {R"(\Users)", "none"},
      {R"(\??\UNC\127.0.0.1\share)", "none"},
      {R"(\\127.0.0.1)", "none"},
      {R"(\\127.0.0.1\)", "none"},
      {R"(\\\share)", "none"},
      {R"(\\?\)", "none"},
      {"", "none"},
  };
  for (const auto& [path, root] : cases) EXPECT_EQ(root_of(path), root) << path;
}

}  // namespace
}  // namespace tovali::platform
