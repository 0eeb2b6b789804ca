#include "lint/lsp_disk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr SavedForm kUtf8{TextEncoding::Utf8, false};
constexpr SavedForm kUtf8Marked{TextEncoding::Utf8, true};
constexpr SavedForm k1252{TextEncoding::Windows1252, false};

TEST(SavedForm, IsTheEncodingTheLinterReadsTheFileIn) {
  EXPECT_EQ(savedFormOf("cName = \xc3\xa9").encoding, TextEncoding::Utf8);
  EXPECT_EQ(savedFormOf("cName = \xe9").encoding, TextEncoding::Windows1252);
  EXPECT_TRUE(savedFormOf("\xef\xbb\xbf[x]").byteOrderMark);
  EXPECT_FALSE(savedFormOf("[x]").byteOrderMark);
}

TEST(EncodeForDisk, WritesTheTextInTheFilesOwnForm) {
  std::string bytes;
  Unencodable bad;
  ASSERT_TRUE(encodeForDisk("caf\xc3\xa9 \xe2\x82\xac \xc2\x81", k1252, bytes, bad));
  EXPECT_EQ(bytes, "caf\xe9 \x80 \x81");  // the euro sign has a byte of its own, U+0081 stands for itself
  ASSERT_TRUE(encodeForDisk("[x]", kUtf8Marked, bytes, bad));
  EXPECT_EQ(bytes, "\xef\xbb\xbf[x]");
  ASSERT_TRUE(encodeForDisk("\xef\xbb\xbf[x]", kUtf8Marked, bytes, bad));
  EXPECT_EQ(bytes, "\xef\xbb\xbf[x]");  // a text that keeps the mark has it once
}

TEST(EncodeForDisk, NamesTheFirstCharacterTheFormCannotHold) {
  std::string bytes;
  Unencodable bad;
  ASSERT_FALSE(encodeForDisk("ok \xc3\xa9 \xe2\x9c\x93 \xe2\x9c\x97", k1252, bytes, bad));
  EXPECT_EQ(bad.offset, 6u);
  EXPECT_EQ(bad.length, 3u);
  EXPECT_EQ(bad.code, 0x2713u);
  // Half of a UTF-16 pair, left by a change, is in no encoding.
  ASSERT_FALSE(encodeForDisk("a\xed\xb8\x80", kUtf8, bytes, bad));
  EXPECT_EQ(bad.offset, 1u);
  EXPECT_EQ(bad.code, 0xde00u);
}

TEST(DiskPlaces, CountTheClientsUnitsInTheFilesEncoding) {
  // "é" is one byte of Windows-1252, two of UTF-8, one UTF-16 unit.
  const std::string bytes = "\xe9=1\nab\rcd\n";
  const DiskPlaces utf16(bytes, TextEncoding::Windows1252, 0, PositionEncoding::Utf16);
  const DiskPlaces utf8(bytes, TextEncoding::Windows1252, 0, PositionEncoding::Utf8);
  EXPECT_EQ(utf16.positionOf(2), (Position{0, 2}));
  EXPECT_EQ(utf8.positionOf(2), (Position{0, 3}));
  EXPECT_EQ(utf8.offsetOf({0, 3}), 2u);
  EXPECT_EQ(utf8.offsetOf({0, 1}), 0u);  // inside the character: before it
  // The checker counts lines by LF, the client by a CR alone too.
  EXPECT_EQ(utf16.lineOf(7), 2);
  EXPECT_EQ(utf16.positionOf(7), (Position{2, 0}));
  EXPECT_EQ(utf16.lineStart(2), 4u);
  EXPECT_EQ(utf16.lineLength(2), 6u);
}

TEST(DiskPlaces, TheMarkIsNoPartOfTheClientsFirstLine) {
  const std::string bytes = "\xef\xbb\xbf[x]\nv = 1\n";
  const DiskPlaces places(bytes, TextEncoding::Utf8, 3, PositionEncoding::Utf16);
  EXPECT_EQ(places.positionOf(3), (Position{0, 0}));
  EXPECT_EQ(places.positionOf(6), (Position{0, 3}));
  EXPECT_EQ(places.offsetOf({0, 0}), 3u);
  EXPECT_EQ(places.positionOf(7), (Position{1, 0}));
}

}  // namespace
