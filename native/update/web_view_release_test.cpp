/*
 * Checks the walk through a process list with one made-up table.
 */
#include "update/web_view_release.h"

#include <gmock/gmock.h>

namespace tovali {
namespace {

TEST(WebViewRelease, TracksOnlyOurOwnDescendantsAtAnyDepth) {
  // Entries are id, parent and name; 10 and 41 form a circle, and 60 belongs to another parent.
  const std::vector<platform::ProcessEntry> processes = {
      {10, 41, "Tovali.exe"}, {50, 10, "View.EXE"}, {30, 50, "view.exe"},
      {41, 10, "helper.exe"}, {42, 41, "view.exe"}, {60, 7, "view.exe"},
  };
  EXPECT_THAT(descendant_pids(processes, 10, "view.exe"), testing::ElementsAre(30, 42, 50));
}

}  // namespace
}  // namespace tovali
