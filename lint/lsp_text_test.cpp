/*
 * Runs edits through DocumentText and compares the resulting text byte for byte, then checks the
 * unit counts and line starts that its places rest on. One loop serves the whole table of edits,
 * so a new case needs only a new row. Expected halves of pairs are spelled as bytes, since they
 * are not valid UTF-8.
 */
#include "lint/lsp_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using E = PositionEncoding;

// One edit; its places are read in the text that the edits before it have left.
struct Change {
  Position start;
  Position end;
  std::string text;
};

struct ChangeCase {
  const char* note;
  E encoding;
  std::string text;
  std::vector<Change> changes;
  std::string changed;
};

// Both characters begin with the half D83D and end in DE00 and DE09, so a cut from inside this one
// to inside kWink leaves D83D DE09, which is kWink whole.
const std::string kSmile = "\xf0\x9f\x98\x80";  // U+1F600, two UTF-16 units
const std::string kWink = "\xf0\x9f\x98\x89";   // U+1F609

const ChangeCase kChangeCases[] = {
    {"a change within a line", E::Utf16, "cFamily = 5204\n", {{{0, 1}, {0, 7}, "Genus"}}, "cGenus = 5204\n"},
    {"a change over lines", E::Utf16, "a\nbc\nd\n", {{{0, 1}, {2, 0}, "X"}}, "aXd\n"},
    {"lines end at LF, CR LF and a CR alone", E::Utf16, "a\r\nb\rc\nd", {{{2, 0}, {3, 1}, "Z"}}, "a\r\nb\rZ"},
    {"a place past its line's end is the line's end", E::Utf16, "ab\ncd\n", {{{0, 9}, {1, 0}, "-"}}, "ab-cd\n"},
    {"a line past the last is the end", E::Utf16, "ab\n", {{{5, 0}, {6, 2}, "c\n"}}, "ab\nc\n"},
    {"UTF-16 counts two units for a character outside the plane",
     E::Utf16,
     "x" + kSmile + "y",
     {{{0, 3}, {0, 4}, "Y"}},
     "x" + kSmile + "Y"},
    {"UTF-8 counts bytes",
     E::Utf8,
     "\xc3\xa9"
     "a" +
         kSmile + "b",
     {{{0, 7}, {0, 8}, "B"}},
     "\xc3\xa9"
     "a" +
         kSmile + "B"},
    {"a change from inside one pair to inside another joins their halves",
     E::Utf16,
     kSmile + "-" + kWink,
     {{{0, 1}, {0, 4}, ""}},
     "\xf0\x9f\x98\x89"},
    {"each half taken away in its own change",
     E::Utf16,
     "a" + kSmile + "b",
     {{{0, 2}, {0, 3}, ""}, {{0, 1}, {0, 2}, ""}},
     "ab"},
    {"text put between the halves, then taken out again",
     E::Utf16,
     kSmile,
     {{{0, 1}, {0, 1}, "xy"}, {{0, 1}, {0, 3}, ""}},
     kSmile},
    {"one half replaced leaves the other on its own", E::Utf16, kSmile, {{{0, 0}, {0, 1}, "A"}}, "A\xed\xb8\x80"},
};

TEST(DocumentText, ChangesAsTheProtocolPlacesThem) {
  for (const ChangeCase& c : kChangeCases) {
    DocumentText text(c.text);
    // One object takes all the changes, so a half left by one is still there for the next to join
    // or remove.
    for (const Change& change : c.changes) text.replace(change.start, change.end, change.text, c.encoding);
    EXPECT_EQ(text.text(), c.changed) << c.note;
  }
}

TEST(DocumentText, AHalfLeftAloneIsNoUtf8) {
  DocumentText text(kSmile);
  text.replace({0, 1}, {0, 2}, "", E::Utf16);
  // The half D83D that stays, in three bytes.
  EXPECT_EQ(text.text(), "\xed\xa0\xbd");
  EXPECT_EQ(utf8Units(text.text(), E::Utf16), 1u);
}

TEST(Utf8Units, CountAsTheClientCounts) {
  // 1 + 1 + 2 units here, 1 + 2 + 4 bytes below.
  EXPECT_EQ(utf8Units("a\xc3\xa9" + kSmile, E::Utf16), 4u);
  EXPECT_EQ(utf8Units("a\xc3\xa9" + kSmile, E::Utf8), 7u);
  // A byte that begins no character is one U+FFFD to the client.
  EXPECT_EQ(utf8Units("\xff\xc3", E::Utf16), 2u);
}

TEST(ProtocolLineStarts, BreakAtEachKindOfLineEnd) {
  EXPECT_EQ(protocolLineStarts("a\nb\r\nc\rd"), (std::vector<std::size_t>{0, 2, 5, 7}));
  // The first CR stands alone and the second belongs to the LF; the start at 4 is the empty line
  // after the last break.
  EXPECT_EQ(protocolLineStarts("a\r\r\n"), (std::vector<std::size_t>{0, 2, 4}));
}

}  // namespace
