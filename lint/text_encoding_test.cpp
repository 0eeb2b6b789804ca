#include "lint/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A file is read as UTF-8 only when all of it is; one byte that is not
// makes it Windows-1252 (the rules of UTF-8 are tested where they live).
TEST(TextEncoding, FileIsUtf8OnlyWhenEveryByteIs) {
  EXPECT_EQ(fileTraitsOf("cName = B\xc3\xa4r\n").encoding, TextEncoding::Utf8);
  EXPECT_EQ(fileTraitsOf("cName = B\xc3\xa4r\ncName = caf\xe9\n").encoding, TextEncoding::Windows1252);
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
