/*
 * Checks the order of parsed versions along one rising list, and the refusal of malformed text.
 */
#include "update/updater/version.h"

#include <gtest/gtest.h>

namespace tovali {
namespace {

TEST(Version, OrdersByPrecedence) {
  Version previous = Version::parse("1.9.9").value();
  // Fields compare as numbers where they can, so beta.2 comes before beta.11, and numbers come
  // before words such as x.
  for (const char* text : {"2.0.2-beta", "2.0.2-beta.2", "2.0.2-beta.11", "2.0.2-beta.x",
                           "2.0.2+build-7", "v2.0.10", "10.0.0"}) {
    const Version version = Version::parse(text).value();
    EXPECT_TRUE(previous < version) << text;
    previous = version;
  }
}

TEST(Version, RefusesMalformedText) {
  for (const char* text : {"", "2.1", "2.1.0.0", "2.x.0", "2.1.0-", "99999999999999999999.0.0"}) {
    EXPECT_FALSE(Version::parse(text)) << text;
  }
}

}  // namespace
}  // namespace tovali
