#include "lint/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

struct ValidityCase {
  const char* note;
  std::string bytes;
  bool valid;
};

// The edges of UTF-8 that decide a file's encoding.
const ValidityCase kValidityCases[] = {
    {"plain ASCII", "cName = Bear\n", true},
    {"two, three and four bytes", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xbb", true},
    {"a byte order mark is a character",
     "\xef\xbb\xbf"
     "cFamily = 5300",
     true},
    {"the last code point", "\xf4\x8f\xbf\xbf", true},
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

TEST(TextEncoding, FileIsUtf8OnlyWhenEveryByteIs) {
  for (const ValidityCase& row : kValidityCases) {
    EXPECT_EQ(encodingOfText(row.bytes) == TextEncoding::Utf8, row.valid) << row.note;
    // Fed a byte at a time, as blocks of a file split characters anywhere.
    Utf8Check check;
    for (const char c : row.bytes) check.feed({&c, 1});
    EXPECT_EQ(check.valid(), row.valid) << row.note << ", a byte at a time";
  }
}

TEST(TextEncoding, LinesCountAsAnEditorCountsThem) {
  const std::pair<std::string, std::int32_t> cases[] = {
      {"", 0}, {"a", 1}, {"a\n", 1}, {"a\nb", 2}, {"a\r\nb\r\n", 2}, {"\n\n\n", 3},
  };
  for (const auto& [bytes, lines] : cases) {
    EXPECT_EQ(fileTraitsOf(bytes).lines, lines) << bytes.size() << " bytes";
  }
}

TEST(TextEncoding, Windows1252DecodesEveryByte) {
  EXPECT_EQ(toUtf8("caf\xe9", TextEncoding::Windows1252), "caf\xc3\xa9");
  EXPECT_EQ(toUtf8("\x80\x9f", TextEncoding::Windows1252), "\xe2\x82\xac\xc5\xb8");  // the euro sign, Y diaeresis
  // The five bytes Windows-1252 leaves unassigned stand for themselves.
  EXPECT_EQ(toUtf8("\x81\x8d\x8f\x90\x9d", TextEncoding::Windows1252), "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d");
  EXPECT_EQ(toUtf8("\xa0\xff", TextEncoding::Windows1252), "\xc2\xa0\xc3\xbf");
  EXPECT_EQ(toUtf8(std::string("a\0b", 3), TextEncoding::Windows1252), std::string("a\0b", 3));
}

// A message of a UTF-8 file can still be cut inside a character (a value
// is kept to 8 bytes); each broken part becomes one U+FFFD, as a browser
// decodes it.
TEST(TextEncoding, BrokenUtf8BecomesReplacementCharacters) {
  const std::string r = "\xef\xbf\xbd";
  const std::pair<std::string, std::string> cases[] = {
      {"x\xc3\xa9\xc3\xa9\xc3\xa9\xc3", "x\xc3\xa9\xc3\xa9\xc3\xa9" + r},
      {"\xe2\x82"
       "a",
       r + "a"},                             // one for the cut sequence, the next byte kept
      {"\xc0\xaf", r + r},                   // neither byte can start a character
      {"\xed\xa0\x80", r + r + r},           // a surrogate: the lead, then two lone continuations
      {"\xf0\x9f\x90", r},                   // a four-byte form cut at the end
      {"\xef\xbb\xbfok", "\xef\xbb\xbfok"},  // a byte order mark is kept
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(toUtf8(bytes, TextEncoding::Utf8), text);
}

}  // namespace
