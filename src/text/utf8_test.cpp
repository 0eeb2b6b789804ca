#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ValidityCase {
  const char* note;
  std::string bytes;
  bool valid;
};

// The edges of UTF-8: what decides a file's encoding, how the page shows a
// report, and what the linter's machine forms may hold.
const ValidityCase kValidityCases[] = {
    {"plain ASCII", "cName = Bear\n", true},
    {"two, three and four bytes", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xbb", true},
    {"a byte order mark is a character", "\xef\xbb\xbf", true},
    {"the last code point", "\xf4\x8f\xbf\xbf", true},
    {"ASCII runs longer than a word around a character", "abcdefghij\xc3\xa9klmnopqrstu", true},
    {"a Windows-1252 e acute", "caf\xe9", false},
    {"a lone continuation byte", "\x80", false},
    {"an overlong slash", "\xc0\xaf", false},
    {"an overlong three-byte form", "\xe0\x80\xaf", false},
    {"a surrogate", "\xed\xa0\x80", false},
    {"above U+10FFFF", "\xf4\x90\x80\x80", false},
    {"a lead byte that never leads", "\xf5\x80\x80\x80", false},
    {"cut at the end", "caf\xc3", false},
    {"cut by the next character",
     "\xe2\x82"
     "a",
     false},
};

TEST(Utf8, ValidOnlyWhenEveryCharacterIsWellFormed) {
  for (const ValidityCase& row : kValidityCases) {
    EXPECT_EQ(isUtf8(row.bytes), row.valid) << row.note;
    // Fed a byte at a time, as blocks of a file split characters anywhere.
    Utf8Check check;
    for (const char c : row.bytes) check.feed({&c, 1});
    EXPECT_EQ(check.valid(), row.valid) << row.note << ", a byte at a time";
  }
}

// Each maximal invalid part is one U+FFFD, as a browser decodes it, so the
// linter's texts read as the page shows them.
TEST(Utf8, DecodesAsABrowserDoes) {
  const std::string r = "\xef\xbf\xbd";
  EXPECT_EQ(decodeUtf8("caf\xc3\xa9"), "caf\xc3\xa9");
  EXPECT_EQ(decodeUtf8("caf\xe9!"), "caf" + r + "!");
  EXPECT_EQ(decodeUtf8("\xe2\x82"
                       "a"),
            r + "a");                                // a cut character is one error
  EXPECT_EQ(decodeUtf8("\xc0\xaf"), r + r);          // C0 leads nothing
  EXPECT_EQ(decodeUtf8("\xed\xa0\x80"), r + r + r);  // nor does a surrogate's second byte continue
  EXPECT_EQ(decodeUtf8("\xf0\x9f\x90"), r);          // three of four bytes
}

TEST(Utf8, CharactersAndCodePoints) {
  const std::string text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\xbb\x80";
  EXPECT_EQ(utf8CharacterAt(text, 0), 1u);
  EXPECT_EQ(utf8CharacterAt(text, 1), 2u);
  EXPECT_EQ(utf8CodePoint(text.data() + 1, 2), 0xe9u);
  EXPECT_EQ(utf8CodePoint(text.data() + 3, 3), 0x20acu);
  EXPECT_EQ(utf8CodePoint(text.data() + 6, 4), 0x1f43bu);
  EXPECT_EQ(utf8CharacterAt(text, 10), 0u);
  EXPECT_EQ(utf8CharacterAt(std::string_view(text).substr(0, 8), 6), 0u);  // cut by the end of the text
  std::string out;
  for (const std::uint32_t code : {0x61u, 0xe9u, 0x20acu, 0x1f43bu}) appendUtf8(out, code);
  EXPECT_EQ(out, text.substr(0, 10));
}

}  // namespace
