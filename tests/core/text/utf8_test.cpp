// Characters of UTF-8 text: the first n of a text and how many it has, with
// broken sequences counted one byte a character.
#include "core/text/utf8.hpp"

#include <gtest/gtest.h>

#include "core/text/cp1251.hpp"

namespace natlight {
namespace {

TEST(Utf8, FirstCharsCountsCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t count;
    std::string want;
  };
  const Case cases[] = {
      {"ШЕРЕМЕТЬЕВО-2 СЕВЕР", 12, "ШЕРЕМЕТЬЕВО-"},
      {"Шереметьево-Северный", 15, "Шереметьево-Сев"},
      {" Встреча", 12, " Встреча"},
      {"abc", 15, "abc"},
      {"", 12, ""},
      {"Ж€😀x", 3, "Ж€😀"},  // two-, three- and four-byte characters
      {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstChars(c.text, c.count), c.want) << c.text;
    EXPECT_EQ(CharCount(c.want), std::min(c.count, CharCount(c.text))) << c.text;
  }
}

// A byte that starts no well-formed sequence is a character of its own, as
// the code page conversion turns it into one '?': a stray continuation byte,
// a lead byte cut short or followed by a non-continuation, C0/C1 and F5..FF.
TEST(Utf8, BrokenSequencesCountOneByteACharacter) {
  struct Case {
    std::string text;
    std::size_t chars;
    std::string first2;
  };
  const Case cases[] = {
      {"\x80\x80Ж", 3, "\x80\x80"},
      {"\xD0"
       "a",
       2,
       "\xD0"
       "a"},
      {"\xE2\x82", 2, "\xE2\x82"},  // € cut after two of its three bytes
      {"\xC0\xAF"
       "b",
       3, "\xC0\xAF"},  // an overlong lead
      {"\xF8\x88\x80", 3, "\xF8\x88"},
      {"Ж\xD0", 2, "Ж\xD0"},  // cut at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharCount(c.text), c.chars) << c.text;
    EXPECT_EQ(FirstChars(c.text, 2), c.first2) << c.text;
    EXPECT_EQ(Utf8ToCp1251(c.text).size(), c.chars) << "one code page byte a character";
  }
  // So a stored line cut to 20 characters is never longer than 20 bytes.
  const std::string broken(30, '\x80');
  EXPECT_EQ(Utf8ToCp1251(FirstChars(broken, 20)).size(), 20u);
}

}  // namespace
}  // namespace natlight
