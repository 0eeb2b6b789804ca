#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <string>

#include "base/wrapping_int.h"

TEST(FixedText, WritesAreCutAtTheCapacity) {
  FixedText<8> text;
  EXPECT_TRUE(text.empty());
  text.assign("Hippopotamus");
  EXPECT_EQ(text.view(), "Hippopot");
  EXPECT_EQ(text[8], '\0');
  text.append("more");
  EXPECT_EQ(text.view(), "Hippopot");
  text.assign("ab");
  text.append("cdefghijk");
  EXPECT_EQ(text.view(), "abcdefgh");
}

TEST(FixedText, FormatIsCutAtTheCapacityAndStaysTerminated) {
  FixedText<10> text;
  text.appendFormat("%d %s", 12345, "Savannah Grass");
  EXPECT_EQ(text.view(), "12345 Sava");
  EXPECT_EQ(std::string(text.c_str()), "12345 Sava");
  text.appendFormat(", %s", "x");  // full: nothing more goes in
  EXPECT_EQ(text.size(), 10u);
}

// A cleared or emptied text must read as empty however it is printed: the
// report prints settings through c_str(). A text of one word and a longer
// one are cleared differently, so both are shown.
template <std::size_t N>
void expectEmptiedTextReadsEmpty() {
  FixedText<N> text("abc");
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.view(), "");
  EXPECT_STREQ(text.c_str(), "");
  text.assign("abc");
  text.assign("");
  EXPECT_STREQ(text.c_str(), "");
  text.assign("abcdefgh");
  text.assign("x");
  EXPECT_STREQ(text.c_str(), "x");
}

TEST(FixedText, EmptiedTextReadsEmptyThroughEveryAccessor) {
  expectEmptiedTextReadsEmpty<8>();
  expectEmptiedTextReadsEmpty<20>();
}

// The masks of both byte orders, worked out at compile time, so that the
// order this machine does not have is checked too.
TEST(FixedText, FirstBytesMasksKeepTheFirstBytesInEitherByteOrder) {
  constexpr auto little = firstBytesMasks(std::endian::little);
  constexpr auto big = firstBytesMasks(std::endian::big);
  struct Case {
    std::size_t n;
    std::uint64_t little;
    std::uint64_t big;
  };
  const Case cases[] = {
      {0, 0, 0},
      {1, 0xff, 0xff00'0000'0000'0000},
      {3, 0xff'ffff, 0xffff'ff00'0000'0000},
      {7, 0x00ff'ffff'ffff'ffff, 0xffff'ffff'ffff'ff00},
      {8, ~std::uint64_t{0}, ~std::uint64_t{0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(little[c.n], c.little);
    EXPECT_EQ(big[c.n], c.big);
  }
}

TEST(FixedText, ComparesAsWholeText) {
  FixedText<8> a("05");
  EXPECT_FALSE(a == "5");
  EXPECT_TRUE(a == "05");
  EXPECT_TRUE(a == FixedText<20>("05"));
  EXPECT_FALSE(FixedText<8>() == a);
}

// A setting is compared as one word, so every write must leave NUL bytes
// after its end, whatever a longer text left there before.
TEST(FixedText, SettingsCompareAlikeWhateverWasWrittenBefore) {
  const FixedText<8> fresh("12");
  FixedText<8> text("12345678");
  text.assign("12");
  EXPECT_TRUE(text == fresh);
  text.assign("12345678");
  text.clear();
  text.append("12");
  EXPECT_TRUE(text == fresh);
  text.assign("12345678");
  text.assignWordAt("12345678", 2);
  EXPECT_TRUE(text == fresh);
  EXPECT_EQ(text[2], '\0');
  text.assignWordAt("12\0\0\0\0\0\0", 2);
  EXPECT_TRUE(text == fresh);
  FixedText<8> copy("abcdefgh");
  copy.assign(text);
  EXPECT_TRUE(copy == fresh);
  EXPECT_EQ(copy.view(), "12");
  // Equal words, different lengths: a text that ends in a NUL is another text.
  text.assign(std::string_view("12\0", 3));
  EXPECT_FALSE(text == fresh);
  text.assignWordAt("123456789", 8);
  EXPECT_EQ(text.view(), "12345678");
  EXPECT_FALSE(text == fresh);
}

TEST(WrappingInt, SumsAndProductsWrapAtTheLimits) {
  EXPECT_EQ(wrapAdd(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(wrapSub(INT_MIN, 1), INT_MAX);
  EXPECT_EQ(wrapMul(99999999, 99999999), static_cast<std::int32_t>(0x63D53E01u));
  EXPECT_EQ(wrapMul(65536, 65536), 0);
  EXPECT_EQ(wrapMul(-3, 7), -21);
  EXPECT_EQ(wrapMul(INT_MIN, -1), INT_MIN);
}

TEST(WrappingInt, RoundPercentRoundsHalfUp) {
  EXPECT_EQ(roundPercent(45), 0);
  EXPECT_EQ(roundPercent(50), 1);
  EXPECT_EQ(roundPercent(149), 1);
  EXPECT_EQ(roundPercent(150), 2);
  EXPECT_EQ(roundPercent(INT_MAX), 21474836);
}
