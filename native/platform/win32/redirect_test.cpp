#include "platform/win32/redirect.h"

#include <gmock/gmock.h>

namespace tovali::platform {
namespace {

Result<> https_only(std::string_view url) {
  if (!url.starts_with("https://")) return fail("refused {}", url);
  return {};
}

TEST(UnfollowedRedirect, IsHeldToTheRuleOfTheAddressItLeadsTo) {
  const struct {
    int status;
    std::string from, location, outcome;
  } cases[] = {
      {302, "https://a.org/feed", "http://b.org/feed", "refused http://b.org/feed"},
      {308, "https://a.org/feed", "HTTP://a.org/feed", "refused HTTP://a.org/feed"},
      {301, "http://127.0.0.1:80/x", "//b.org/y", "refused http://b.org/y"},
      {303, "http://127.0.0.1:80/x", "/y?z", "refused http://127.0.0.1:80/y?z"},
      {307, "https://a.org/x/feed", "next", "passed"},
      {302, "https://a.org/feed", "//b.org/y", "passed"},
      // Not redirects, whatever their headers say.
      {201, "https://a.org/feed", "http://b.org/created", "passed"},
      {200, "https://a.org/feed", "http://b.org/feed", "passed"},
      {304, "https://a.org/feed", "", "passed"},
      {0, "https://a.org/feed", "", "passed"},
  };
  for (const auto& [status, from, location, outcome] : cases) {
    const auto checked = check_unfollowed_redirect(from, status, location, https_only);
    EXPECT_EQ(checked ? "passed" : checked.error(), outcome) << status << " " << location;
  }
  EXPECT_TRUE(check_unfollowed_redirect("https://a.org/", 302, "http://b.org/", {}));
}

}  // namespace
}  // namespace tovali::platform
