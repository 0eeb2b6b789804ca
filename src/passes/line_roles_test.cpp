/*
 * Runs small files held in strings through LineRoles and compares what comes back with readings
 * worked out by hand. Two tests compare roles, sections and values as whole lists, so a missing or
 * extra reading fails too; one checks byte positions a line at a time, and one follows a line too
 * long for a single piece.
 */
#include "passes/line_roles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A reading reduced to what the role tests compare. The value is copied into a string of its own,
// since the next call writes over the reading it came from.
struct Seen {
  std::int32_t line;
  LineRole role;
  SecondPassSection section;
  std::string value;
  bool operator==(const Seen&) const = default;
};

// LineRoles reads the bytes of file in place; a literal passed here becomes a string that lives
// until the call has returned.
std::vector<Seen> rolesOf(const std::string& file) {
  std::vector<Seen> seen;
  LineRoles roles(file);
  LineReading reading;
  while (roles.next(reading)) seen.push_back({reading.line, reading.role, reading.section, reading.value.c_str()});
  return seen;
}

using R = LineRole;
using S = SecondPassSection;

TEST(LineRoles, PairsAreCountedAsTheSecondReadingCountsThem) {
  const std::string file =
      "cFamily = 5204\n"      // 1 a setting before any header
      "[cSuitableObjects]\n"  // 2
      "v = 7011\n"            // 3 id
      "; a comment is passed over\n"
      "cName = x\n"             // 5 a setting inside a pair does not break it
      "v = 50\n"                // 6 value
      "v=7012\n"                // 7 no blank after '=': neither line of a pair
      "v = 7013\n"              // 8 id
      "[cCompatibleTerrain]\n"  // 9 a header ends the half-read pair
      "v = 3\n"                 // 10 id again
      "v 3\n"                   // 11 no '='
      "v = 40\n"                // 12 value
      "\n"
      "  [1033]\n"  // 14
      "V = 1\n";    // 15 only 'v' is a pair line
  const std::vector<Seen> expected = {
      {1, R::Setting, S::Other, "5204"},
      {2, R::Header, S::SuitableObjects, ""},
      {3, R::PairId, S::SuitableObjects, "7011"},
      {5, R::Setting, S::SuitableObjects, "x"},
      {6, R::PairValue, S::SuitableObjects, "50"},
      {7, R::BadPair, S::SuitableObjects, "7012"},
      {8, R::PairId, S::SuitableObjects, "7013"},
      {9, R::Header, S::CompatibleTerrain, ""},
      {10, R::PairId, S::CompatibleTerrain, "3"},
      {11, R::BadPair, S::CompatibleTerrain, ""},
      {12, R::PairValue, S::CompatibleTerrain, "40"},
      {14, R::Header, S::English, ""},
      {15, R::Setting, S::English, "1"},
  };
  EXPECT_EQ(rolesOf(file), expected);
}

TEST(LineRoles, AnyOtherHeaderIsASectionOfNoListAndEndsAPair) {
  EXPECT_EQ(rolesOf("[cSuitableObjects]\nv = 1\n[Other]\nv = 2\n[cSuitableObjects]\nv = 3\n"),
            (std::vector<Seen>{{1, R::Header, S::SuitableObjects, ""},
                               {2, R::PairId, S::SuitableObjects, "1"},
                               {3, R::Header, S::Other, ""},
                               {4, R::PairId, S::Other, "2"},
                               {5, R::Header, S::SuitableObjects, ""},
                               {6, R::PairId, S::SuitableObjects, "3"}}));
}

// Offsets in bytes from 0, each end one past the last byte: in "cFamily = 5204" the key takes
// bytes 0 to 6, so keyEnd is 7.
struct PositionCase {
  const char* note;
  std::string line;
  std::size_t keyStart, keyEnd, valueStart, valueEnd, end;
};

const PositionCase kPositionCases[] = {
    {"a setting", "cFamily = 5204", 0, 7, 10, 14, 14},
    {"indented, a comment after it", "\t cTreePref = 35 ; liked", 2, 11, 14, 16, 16},
    {"a value cut after 8 characters; the setting is the whole word", "cName = Hippopotamus", 0, 5, 8, 16, 20},
    {"words after the value belong to the setting", "cName = Red Panda  ", 0, 5, 8, 11, 17},
    {"an empty value stands where it would begin", "v = ", 0, 1, 4, 4, 3},
    {"an empty value before a comment", "key = ; note", 0, 3, 6, 6, 5},
    {"no '='", "cFamily 5200", 0, 7, 8, 8, 12},
    {"a header", "[cSuitableObjects] ; objects", 0, 18, 19, 19, 18},
    {"a carriage return before the newline is no part of the line", "v = 7\r\n", 0, 1, 4, 5, 5},
};

TEST(LineRoles, PositionsAreThoseOfTheSplitLine) {
  for (const PositionCase& c : kPositionCases) {
    LineRoles roles(c.line);
    LineReading reading;
    ASSERT_TRUE(roles.next(reading)) << c.note;
    EXPECT_EQ(reading.keyStart, c.keyStart) << c.note;
    EXPECT_EQ(reading.keyEnd, c.keyEnd) << c.note;
    EXPECT_EQ(reading.valueStart, c.valueStart) << c.note;
    EXPECT_EQ(reading.valueEnd, c.valueEnd) << c.note;
    EXPECT_EQ(reading.end, c.end) << c.note;
  }
}

TEST(LineRoles, ALongLineIsReadInPiecesThatKnowWhereTheyBegin) {
  // 199 bytes make a piece; the rest of the line is a line of its own to
  // the passes, here a pair line.
  const std::string file = "cName = " + std::string(191, 'x') + "v = 7011\nv = 5\n";
  // The 8 bytes up to the value and the 191 x's fill the first piece exactly (8 + 191 = 199), so
  // the second begins at the v.
  LineRoles roles(file);
  LineReading reading;
  ASSERT_TRUE(roles.next(reading));
  EXPECT_EQ(reading.line, 1);
  EXPECT_EQ(reading.pieceStart, 0u);
  ASSERT_TRUE(roles.next(reading));
  EXPECT_EQ(reading.line, 1);
  EXPECT_EQ(reading.pieceStart, 199u);
  EXPECT_EQ(reading.role, LineRole::PairId);
  EXPECT_EQ(reading.value.view(), "7011");
  ASSERT_TRUE(roles.next(reading));
  EXPECT_EQ(reading.line, 2);
  EXPECT_EQ(reading.pieceStart, 0u);
  EXPECT_EQ(reading.role, LineRole::PairValue);
  EXPECT_FALSE(roles.next(reading));
}

}  // namespace
