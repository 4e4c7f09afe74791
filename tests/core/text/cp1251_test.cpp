#include "core/text/cp1251.hpp"

#include <gtest/gtest.h>

namespace natlight {
namespace {

TEST(Cp1251, EveryAssignedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned in the code page
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp1251, KnownLetters) {
  EXPECT_EQ(Cp1251ToUtf8("\xC2\xED\xE8\xEC\xE0\xED\xE8\xE5"), "Внимание");
  EXPECT_EQ(Utf8ToCp1251("Ёё№"), "\xA8\xB8\xB9");
}

TEST(Cp1251, WhatCannotBeConvertedBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1251("a✈b"), "a?b");  // not in the code page
  EXPECT_EQ(Utf8ToCp1251("a\xFF"
                         "b"),
            "a?b");                        // not UTF-8
  EXPECT_EQ(Utf8ToCp1251("a\xD0"), "a?");  // cut sequence at the end
  EXPECT_EQ(Utf8ToCp1251("\xE2\x9C"
                         "b"),
            "??b");  // broken sequence, byte by byte
  EXPECT_EQ(Cp1251ToUtf8("x\x98y"), "x?y");
  EXPECT_EQ(Utf8ToCp1251(std::string(1000, 'a') + "✈"), std::string(1000, 'a') + "?");
}

}  // namespace
}  // namespace natlight
