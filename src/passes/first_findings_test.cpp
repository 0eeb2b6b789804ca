#include "passes/first_findings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

struct SizeCase {
  const char* file;
  std::int32_t animals;
  std::int32_t squares;
};

// Settings are only what the file says; missing ones become "1" first.
const SizeCase kSizeCases[] = {
    {"cNumberAnimalsMin = 4\ncNumberAnimalsMax = 8\ncAnimalDensity = 30\n", 4, 120},
    {"cNumberAnimalsMax = 6\n", 2, 2},
    {"cNumberAnimalsMin = 1\ncAnimalDensity = 25\n", 1, 25},
    {"cNumberAnimalsMin = 0\ncNumberAnimalsMax = 1\ncAnimalDensity = 0\n", 1, 1},
    {"cNumberAnimalsMin = -3\ncNumberAnimalsMax = 5\ncAnimalDensity = 40\n", 2, 80},
    {"cNumberAnimalsMin = 1\ncNumberAnimalsMax = 2\ncAnimalDensity = 7\n", 2, 14},
    {"cNumberAnimalsMin = abc\ncNumberAnimalsMax = 3\ncAnimalDensity = x\n", 2, 2},
    // Two 8-digit settings leave the 32-bit range; the product wraps.
    {"cNumberAnimalsMin = 99999999\ncAnimalDensity = 99999999\n", 99999999, 0x63D53E01},
};

TEST(ExhibitSize, FollowsTheCountsAndDensity) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    firstFindingsOutput(record, c.file);
    const ExhibitSize size = computeExhibitSize(record.identity);
    EXPECT_EQ(size.exhibitAnimals, c.animals);
    EXPECT_EQ(size.exhibitSquares, c.squares);
  }
}

TEST(FirstFindings, UnusableDensityAndMissingMinimumBecomeOne) {
  CheckRecord record;
  const std::string out = firstFindingsOutput(record, "cAnimalDensity = -4\n");
  EXPECT_NE(out.find("*** Warning: cAnimalDensity setting is less than 1.\n"), std::string::npos);
  EXPECT_NE(out.find("*** Warning: There is no cNumberAnimalsMin setting.\n"), std::string::npos);
  EXPECT_EQ(record.identity.animalDensity.view(), "1");
  EXPECT_EQ(record.identity.numberAnimalsMin.view(), "1");
}

}  // namespace

namespace {

// Only spaces and tabs are blanks to the tokenizer, so a value may begin with
// a vertical tab, form feed or carriage return; numbers are read as atoi
// reads them, which skips that white space.
TEST(FirstFindings, NumbersSkipWhiteSpaceTheTokenizerKeeps) {
  CheckRecord record;
  const std::string out =
      firstFindingsOutput(record, "cFamily = \v5300\ncHabitat = \f9401\ncAnimalDensity = \r7\ncNumberAnimalsMin = 2\n");
  EXPECT_EQ(record.identity.family.view(), "\v5300");
  EXPECT_EQ(out.find("cFamily"), std::string::npos);
  EXPECT_EQ(out.find("cHabitat"), std::string::npos);
  EXPECT_EQ(out.find("cAnimalDensity"), std::string::npos);
  EXPECT_EQ(computeExhibitSize(record.identity).exhibitSquares, 14);
}

// The warning needs every one of the 15 habitats below 0: leaving out any
// one, the first and the last included, keeps it quiet.
TEST(FirstFindings, AllHabitatsNegativeMeansAllFifteen) {
  const std::string warning = "*** Warning: All 15 habitats have values < 0 in [cSuitableObjects].\n";
  for (int skipped : {-1, 9400, 9407, 9413, 9414}) {
    SCOPED_TRACE(skipped);
    std::string animal = "[cSuitableObjects]\n";
    for (int id = 9400; id <= 9414; ++id) {
      if (id != skipped) animal += "v = " + std::to_string(id) + "\nv = -1\n";
    }
    CheckRecord record;
    const std::string out = firstFindingsOutput(record, animal);
    EXPECT_EQ(out.find(warning) != std::string::npos, skipped == -1) << out;
  }
}

// The density and habitat bounds themselves are good values.
TEST(FirstFindings, BoundsOfDensityAndHabitat) {
  const char kDensityLow[] = "*** Warning: cAnimalDensity setting is less than 1.\n";
  const char kHabitatLow[] = "*** Warning: cHabitat setting is less than 9400.\n";
  const char kHabitatHigh[] = "*** Warning: cHabitat setting is greater than 9414.\n";
  struct Case {
    const char* file;
    const char* warning;
    bool printed;
  };
  const Case cases[] = {
      {"cAnimalDensity = 1\n", kDensityLow, false}, {"cAnimalDensity = 0\n", kDensityLow, true},
      {"cHabitat = 9400\n", kHabitatLow, false},    {"cHabitat = 9399\n", kHabitatLow, true},
      {"cHabitat = 9414\n", kHabitatHigh, false},   {"cHabitat = 9415\n", kHabitatHigh, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    const std::string out = firstFindingsOutput(record, c.file);
    EXPECT_EQ(out.find(c.warning) != std::string::npos, c.printed) << out;
  }
}

}  // namespace
