#include "desktop/focus_window.h"

#include <gtest/gtest.h>

namespace tovali {
namespace {

TEST(FocusWindow, SearchesForTheFilesNameAndAStemThatIsLongEnough) {
  const struct {
    const char *file_name, *file_path, *searched;
  } cases[] = {
      {"Budget [v2].xlsx", "", "Budget [v2].xlsx|Budget [v2]"},
      {"shown.txt", R"(C:\work\saved.v2.txt)", "saved.v2.txt|saved.v2"},
      {"shown.txt", "/work/..", "shown.txt|shown"},
      {"கக.txt", "", "கக.txt|"},
      {".profile", "", ".profile|"},
      {" \t", "", "nothing"},
  };
  for (const auto& [file_name, file_path, searched] : cases) {
    const auto search = title_search_for(file_name, file_path);
    EXPECT_EQ(search ? search->name + "|" + search->stem : "nothing", searched);
  }
}

}  // namespace
}  // namespace tovali
