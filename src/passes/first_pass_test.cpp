/*
 * Runs the first pass on small animal files written as strings and checks what it prints and what
 * it leaves in the CheckRecord. Each test passes a record and a text to firstPassOutput, which
 * returns the printed text. Together they fix which of several repeated lines wins, where a
 * section begins and ends, and how 'v' lines pair up into habitat ids and values.
 */
#include "passes/first_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

// Whole lines with their newline, because the tests compare the complete output.
const char kDensityWarning[] = "*** Warning: There are different cAnimalDensity settings.\n";
const char kMinimumWarning[] = "*** Warning: There are different cNumberAnimalsMin settings.\n";

TEST(FirstPass, RepeatedDensityKeepsTheFirstNonEmptyValue) {
  struct Case {
    const char* note;
    const char* file;
    const char* stored;
    int warnings;
  };
  // Later values are compared with the stored one, not with each other: after 1, both 2 and 3
  // differ, which makes two warnings. An empty first value is not kept, so the 3 after it is taken
  // silently.
  const Case cases[] = {
      {"same text twice", "cAnimalDensity = 30\ncAnimalDensity = 30\n", "30", 0},
      {"three different values", "cAnimalDensity = 1\ncAnimalDensity = 2\ncAnimalDensity = 3\n", "1", 2},
      {"empty first, then a value", "cAnimalDensity =\ncAnimalDensity = 3\n", "3", 0},
      {"a value, then empty", "cAnimalDensity = 3\ncAnimalDensity =\n", "3", 1},
      {"text comparison: 05 is not 5", "cAnimalDensity = 5\ncAnimalDensity = 05\n", "5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    CheckRecord record;
    std::string expected;
    for (int i = 0; i < c.warnings; ++i) expected += kDensityWarning;
    // Equality with the repeated warning also shows that nothing else was printed.
    EXPECT_EQ(firstPassOutput(record, c.file), expected);
    EXPECT_EQ(record.identity.animalDensity.view(), c.stored);
  }
}

TEST(FirstPass, WarningsArePrintedAtTheLineThatDiffers) {
  CheckRecord record;
  // The minimum differs on the third line and the density on the fourth, so the warnings must come
  // out in that order.
  const std::string out = firstPassOutput(record,
                                          "cNumberAnimalsMin = 2\ncAnimalDensity = 4\ncNumberAnimalsMin = 3\n"
                                          "cAnimalDensity = 5\n");
  EXPECT_EQ(out, std::string(kMinimumWarning) + kDensityWarning);
  EXPECT_EQ(record.identity.numberAnimalsMin.view(), "2");
}

TEST(FirstPass, LastValueWinsEvenWhenEmpty) {
  CheckRecord record;
  EXPECT_EQ(firstPassOutput(record, "cFamily = 5200\ncFamily =\ncNumberAnimalsMax =\nType = bear\nType = panda\n"), "");
  EXPECT_TRUE(record.identity.family.empty());
  EXPECT_TRUE(record.identity.numberAnimalsMax.empty());
  EXPECT_EQ(record.identity.typeSetting.view(), "panda");

  // A record starts with "1" as its maximum. The empty cNumberAnimalsMax line above erased that
  // default, while a file without the line leaves it.
  CheckRecord absent;
  firstPassOutput(absent, "");
  EXPECT_EQ(absent.identity.numberAnimalsMax.view(), "1");
}

TEST(FirstPass, PrefIconIdKeepsTheFirstSilently) {
  CheckRecord record;
  // The empty line is not kept, 6100 is, and 7000 is dropped without the warning a repeated
  // density would give.
  EXPECT_EQ(firstPassOutput(record, "cPrefIconID =\ncPrefIconID = 6100\ncPrefIconID = 7000\n"), "");
  EXPECT_EQ(record.identity.prefIconId.view(), "6100");
}

TEST(FirstPass, KeysAreWholeAndCaseSensitive) {
  CheckRecord record;
  // The first three keys miss by case or by one extra character and must set nothing. The last
  // line shows that blanks around the key and the text after ';' belong to neither key nor value.
  firstPassOutput(record, "cfamily = 1\ncFamily2 = 2\ncNameId = 3\n cFamily\t= 5300 ; real\n");
  EXPECT_EQ(record.identity.family.view(), "5300");
  EXPECT_TRUE(record.identity.nameId.empty());
}

TEST(FirstPass, PrefIconCountsOnlyInsideTheStringsSection) {
  struct Case {
    const char* file;
    bool hasPrefIcon;
  };
  // The icon is tried before the section, with an empty value, after another header, and properly
  // inside. In the last case neither the comment behind the header nor the cName line ends the
  // section.
  const Case cases[] = {
      {"cPrefIcon = a.tga\n[f/Characteristics/Strings]\n", false},
      {"[f/Characteristics/Strings]\ncPrefIcon =\n", false},
      {"[f/Characteristics/Strings]\n[other]\ncPrefIcon = a.tga\n", false},
      {"[f/Characteristics/Strings] ; icons\ncName = x\ncPrefIcon = a.tga\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    firstPassOutput(record, c.file);
    EXPECT_EQ(record.structure.hasPrefIcon, c.hasPrefIcon);
    // Each case has the header, so this flag is set even where the icon does not count.
    EXPECT_TRUE(record.structure.hasStringsSection);
  }
}

TEST(FirstPass, SectionFlags) {
  CheckRecord record;
  firstPassOutput(record, "[]\n[cCompatibleAnimals]\n[AmbientAnimsWater];x\nwater_idle =\n");
  EXPECT_TRUE(record.structure.hasEmptySection);
  EXPECT_TRUE(record.structure.hasCompatibleAnimals);
  EXPECT_TRUE(record.structure.hasAmbientAnimsWater);
  // A water_idle line without a value does not count; the one read next has a value and does.
  EXPECT_FALSE(record.structure.hasWaterIdle);
  EXPECT_FALSE(record.structure.hasStringsSection);
  firstPassOutput(record, "water_idle = swim\n");
  EXPECT_TRUE(record.structure.hasWaterIdle);
}

TEST(FirstPass, HabitatValuesComeFromPairsInSuitableObjects) {
  CheckRecord record;
  firstPassOutput(record,
                  "[cSuitableObjects]\n"
                  "v = 9400\nv = 80\n"
                  "v = 9400\ncName = between\n; comment\nv = 10\n"  // other lines do not break a pair
                  "v = 9414\nv = -5\n"
                  "v = 7011\nv = 500\n"                               // not a habitat id
                  "v = abc\nv = 99\n"                                 // id 0
                  "v = 9401\n[cSuitableObjects]\nv = 70\nv = 9402\n"  // the header drops the half pair
                  "[cCompatibleAnimals]\nv = 9403\nv = 90\n");        // other sections do nothing
  // Habitat 9400 is given 80 and then 10, and the later value stands.
  EXPECT_EQ(record.structure.habitatValues[0], 10);
  EXPECT_EQ(record.structure.habitatValues[14], -5);
  // 9401 was waiting for its value when the header came and dropped it. The following 70 is then
  // taken as an id and 9402 as its value, so neither habitat gets one.
  EXPECT_EQ(record.structure.habitatValues[1], 0);
  EXPECT_EQ(record.structure.habitatValues[2], 0);
  EXPECT_EQ(record.structure.habitatValues[3], 0);
  // The maximum is the highest value seen for a habitat: it stays 80 after 9400 went down to 10,
  // and the 500 of id 7011 is left out.
  EXPECT_EQ(record.structure.maxHabitatValue, 80);
  EXPECT_TRUE(record.pairs.pairPending == false);
}

// However the pair lines are written, this pass takes their values: it
// reads the 'v' key and its value, and leaves the spacing to the second.
TEST(FirstPass, HabitatPairsWrittenWithoutBlanksCountToo) {
  for (const char* pair : {"v=9402\nv=50\n", "v =9402\nv  = 50\n", "\tv\t=\t9402\nv = 50\n"}) {
    SCOPED_TRACE(pair);
    CheckRecord record;
    firstPassOutput(record, std::string("[cSuitableObjects]\n") + pair);
    // Index 2 is 9402 - 9400.
    EXPECT_EQ(record.structure.habitatValues[2], 50);
  }
}

// The second piece of a long line is a line of its own to both passes: one
// that the pass ignores changes nothing, even after a first piece ending in
// '['.
TEST(FirstPass, IgnoredSecondPieceOfALongLineLeavesTheSection) {
  // The first piece is 1 + 197 + 1 = 199 characters long, and what follows it is read as the next
  // line. If the '[' were still taken for that line's first key character, the section would end
  // and the pair below would be lost.
  const std::string firstPiece = ";" + std::string(197, 'a') + "[";
  for (const char* secondPiece : {"=x", "; more", "  "}) {
    SCOPED_TRACE(secondPiece);
    CheckRecord record;
    firstPassOutput(record, "[cSuitableObjects]\n" + firstPiece + secondPiece + "\nv = 9400\nv = 50\n");
    EXPECT_EQ(record.structure.habitatValues[0], 50);
  }
}

TEST(FirstPass, HabitatIdsEndAt9414) {
  struct Case {
    const char* id;
    int index;  // -1: no habitat takes the value
  };
  // Both ends of the range are tried together with the id just outside each.
  const Case cases[] = {{"9399", -1}, {"9400", 0}, {"9413", 13}, {"9414", 14}, {"9415", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CheckRecord record;
    firstPassOutput(record, std::string("[cSuitableObjects]\nv = ") + c.id + "\nv = 60\n");
    // The whole array is looked at, so a value stored under a wrong index shows up too.
    for (int i = 0; i < static_cast<int>(kHabitatCount); ++i) {
      EXPECT_EQ(record.structure.habitatValues[i], i == c.index ? 60 : 0) << i;
    }
    // An id outside the range must not raise the maximum either, so it stays 0 there.
    EXPECT_EQ(record.structure.maxHabitatValue, c.index < 0 ? 0 : 60);
  }
}

// Every header ends [cSuitableObjects], the ones the pass notes as well as
// the ones it does not know.
TEST(FirstPass, EveryOtherHeaderEndsTheHabitatPairs) {
  for (const char* header :
       {"[]", "[cCompatibleAnimals]", "[AmbientAnimsWater]", "[f/Characteristics/Strings]", "[cCompatibleTerrain]"}) {
    SCOPED_TRACE(header);
    CheckRecord record;
    // The pair comes after the second header, so a header that did not end the section would leave
    // 50 in the first habitat.
    firstPassOutput(record, std::string("[cSuitableObjects]\n") + header + "\nv = 9400\nv = 50\n");
    EXPECT_EQ(record.structure.habitatValues[0], 0);
  }
}

TEST(FirstPass, HeaderWithABlankInsideIsAnotherSection) {
  CheckRecord record;
  // The blank keeps the second header from matching the table's key, but its first character is
  // still '[', so it ends the section as an unknown header does.
  firstPassOutput(record, "[cSuitableObjects]\n[ cSuitableObjects]\nv = 9400\nv = 50\n");
  EXPECT_EQ(record.structure.habitatValues[0], 0);
}

}  // namespace
