#include "foundation/base64.h"

#include <gtest/gtest.h>

namespace tovali {
namespace {

using namespace std::string_literals;

TEST(Base64, ConvertsBothWaysAtEveryPaddingLength) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\0\xfb"s, "/wD7"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(encode_base64(bytes), text);
    EXPECT_EQ(decode_base64(text), bytes);
  }
}

TEST(Base64, RefusesOtherText) {
  for (const auto* text : {"Zg", "Z===", "Zg==Zg==", "Zm9\n", "Zm9\xff"}) {
    EXPECT_EQ(decode_base64(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tovali
