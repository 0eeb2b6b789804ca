/*
 * Checks the second pass from the outside: each test writes a small animal text, reads it with
 * secondPassOutput and looks at the printed warnings or at the settings left in the record. The
 * cases cover range limits, ability flags, last-value settings, display names, marker words and
 * section headers, with 'v' pairs left aside. Where a text has several lines their order matters,
 * because sections, earlier names and the previous value carry over from line to line within one
 * record.
 */
#include "passes/second_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

// For tests that need only the printed text; the record is thrown away, so no state passes from
// one case to the next.
std::string secondPass(const std::string& animal) {
  CheckRecord record;
  return secondPassOutput(record, animal);
}

TEST(RangeTest, BothBoundsPassAndOneWarningAtMost) {
  struct Case {
    const char* line;
    const char* output;
  };
  // The limits themselves pass: 0 and 100 are silent, -1 and 101 warn. Text without leading digits
  // reads as 0, so abc is silent, and so is -0x. A comment in place of the value leaves the token
  // empty, which counts as no setting. cCaptivity has only an upper limit of 20 and accepts an
  // empty value, while cHabitatSize is compared as text, so even 0100 warns. Keys are matched with
  // their case, so csickchance is an unknown key and its 500 goes unseen.
  const Case cases[] = {
      {"cSickChance = 100", ""},
      {"cSickChance = 0", ""},
      {"cSickChance = abc", ""},
      {"cSickChance = 101", "*** Warning: cSickChance setting is greater than 100.\n"},
      {"cSickChance = -1", "*** Warning: cSickChance setting is less than 0.\n"},
      {"cSickChance =", "*** Warning: cSickChance has no setting.\n"},
      {"cSickChance = ; none", "*** Warning: cSickChance has no setting.\n"},
      {"cSickChance", "*** Warning: cSickChance has no setting.\n"},
      {"cBuildingUseChance = 200", "*** Warning: cBuildingUseChance setting is greater than 100.\n"},
      {"cChaseAnimalChance = -7", "*** Warning: cChaseAnimalChance setting is less than 0.\n"},
      {"cDeathChance =", "*** Warning: cDeathChance has no setting.\n"},
      {"cDrinkWaterChance = 1000", "*** Warning: cDrinkWaterChance setting is greater than 100.\n"},
      {"cEatVegetationChance = -0x", ""},
      {"cHabitatPreference = 101", "*** Warning: cHabitatPreference setting is greater than 100.\n"},
      {"cElevationPref = -1", "*** Warning: cElevationPref setting is less than 0.\n"},
      {"cRockPref =", "*** Warning: cRockPref has no setting.\n"},
      {"cCaptivity = 20", ""},
      {"cCaptivity = 21", "*** Warning: cCaptivity setting is greater than 20.\n"},
      {"cCaptivity = -3", ""},
      {"cCaptivity =", ""},
      {"cHabitatSize = 100", ""},
      {"cHabitatSize = 0100", "*** Warning: cHabitatSize is not set to 100.\n"},
      {"cHabitatSize = 100.0", "*** Warning: cHabitatSize is not set to 100.\n"},
      {"cHabitatSize =", "*** Warning: cHabitatSize is not set to 100.\n"},
      {"csickchance = 500", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(secondPass(std::string(c.line) + "\n"), c.output);
  }
}

// An empty line returns before anything is stored, so the earlier 40 stays. The value x does get
// stored, as 0, and replaces the 40. A number above 100 is kept in spite of its warning, while a
// negative one is set to 0.
TEST(RangeTest, StoredPreferencesKeepHighValuesAndDropNegativeOnes) {
  struct Case {
    const char* file;
    std::int32_t treePref;
  };
  const Case cases[] = {
      {"cTreePref = 150\n", 150},
      {"cTreePref = -5\n", 0},
      {"cTreePref = 40\ncTreePref =\n", 40},
      {"cTreePref = 40\ncTreePref = x\n", 0},
      {"cTreePref = 99999999\n", 99999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    secondPassOutput(record, c.file);
    EXPECT_EQ(record.behavior.treePref, c.treePref);
  }
  // The other two keys that store their number follow the same rules: 101 stays and -20 becomes 0.
  CheckRecord record;
  secondPassOutput(record, "cRockPref = 101\ncElevationPref = -20\n");
  EXPECT_EQ(record.behavior.rockPref, 101);
  EXPECT_EQ(record.behavior.elevationPref, 0);
}

// The pass only ever sets these flags, so 1 followed by 0 leaves the flag true. The comparison is
// with the text "0", which is why 00 and an empty value set it too.
TEST(SecondPass, AbilityFlagsAreSetByAnythingButZeroAndNeverCleared) {
  struct Case {
    const char* file;
    bool isClimber;
  };
  const Case cases[] = {
      {"cIsClimber = 0\n", false},
      {"cIsClimber =\n", true},
      {"cIsClimber = 00\n", true},
      {"cIsClimber = 1\ncIsClimber = 0\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    secondPassOutput(record, c.file);
    EXPECT_EQ(record.behavior.isClimber, c.isClimber);
  }
  CheckRecord record;
  secondPassOutput(record, "cIsJumper = 1\ncClimbsCliffs = yes\n");
  EXPECT_TRUE(record.behavior.isJumper);
  EXPECT_TRUE(record.behavior.climbsCliffs);
  EXPECT_FALSE(record.behavior.isClimber);
}

// An empty cOffspring line overwrites the field with nothing. cKeeperFoodType differs: a value
// that does not start with a digit is skipped, so x3 and the empty line leave the 3 in place. No
// line sets happyReproduceThreshold, so it shows its starting value "0".
TEST(SecondPass, TextSettingsTakeTheLastValue) {
  CheckRecord record;
  secondPassOutput(record,
                   "cFastRate = 9\ncFastRate = 12\ncOffspring =\ncKeeperFoodType = 3\ncKeeperFoodType = x3\n"
                   "cKeeperFoodType =\ncReproductionChance = 5\n");
  EXPECT_EQ(record.behavior.fastRate.view(), "12");
  EXPECT_TRUE(record.behavior.offspring.empty());
  EXPECT_EQ(record.behavior.keeperFoodType.view(), "3");
  EXPECT_EQ(record.behavior.reproductionChance.view(), "5");
  EXPECT_EQ(record.behavior.happyReproduceThreshold.view(), "0");
  // Only the first character is tested, so 5x is accepted whole and replaces the 3 kept from the
  // first reading.
  secondPassOutput(record, "cKeeperFoodType = 3\ncKeeperFoodType = 5x\n");
  EXPECT_EQ(record.behavior.keeperFoodType.view(), "5x");
}

TEST(SecondPass, DisplayNameIsTheRestOfTheLine) {
  struct Case {
    const char* file;
    const char* name;
  };
  // "Elephantine" fills the eight-character token with "Elephant", and the rest, "ine Seal", is
  // appended from the line. Outside [1033] a name is taken only while the stored one is empty, so
  // Bear beats Wolf, but a line of blanks does not block Otter. Inside [1033] each name replaces
  // the last, giving Lynx. Neither the '=' nor a blank after it is required, and blanks at the end
  // are kept.
  const Case cases[] = {
      {"cName = Red Panda ; old name\n", "Red Panda ; old name"},
      {"cName = Elephantine Seal\n", "Elephantine Seal"},
      {"cName = Bear\ncName = Wolf\n", "Bear"},
      {"cName = Bear\n[1033]\ncName = Wolf\ncName = Lynx\n", "Lynx"},
      {"[1033]\ncName = Wolf\n[other]\ncName = Lynx\n", "Wolf"},
      {"cName =  \t\ncName = Otter  \n", "Otter  "},
      {"cName = ; only a comment\n", "; only a comment"},
      {"cName Badger Sett\n", "Badger Sett"},
      {"cName=Fox\tCub\n", "Fox\tCub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    secondPassOutput(record, c.file);
    EXPECT_EQ(record.behavior.displayName.view(), c.name);
  }
}

TEST(SecondPass, Markers) {
  struct Case {
    const char* file;
    bool fPlay;
    bool undefined;
    bool duplicate;
  };
  // An exact fPlay() value ends the checks for "Undefined" on that line, so the first case sets
  // one flag only. The search begins after the key, and a pure comment line has no key and is
  // skipped. Skipped lines do not part two fPlaySetProb lines, but a bare key such as c does,
  // because its empty value becomes the previous one. "Prob" is looked for on the current line
  // alone and must follow the token directly; the line before is compared by its token, so
  // fPlaySet then fPlaySetProbB counts, and the reverse does not.
  const Case cases[] = {
      {"x = fPlay() ; Undefined\n", true, false, false},
      {"x = 1 ; Undefined\n", false, true, false},
      {"x = isUndefinedHere\n", false, true, false},
      {"; Undefined\n", false, false, false},
      {"Undefined = 1\n", false, false, false},
      {"x = fPlay()x\n", false, false, false},
      {"a = fPlaySetProbA\nb = fPlaySetProbB\n", false, false, true},
      {"a = fPlaySetProbA\n\n; note\nb = fPlaySetProbB\n", false, false, true},
      {"a = fPlaySetProbA\nc = other\nb = fPlaySetProbB\n", false, false, false},
      {"a = fPlaySetProbA\nc\nb = fPlaySetProbB\n", false, false, false},
      {"a = fPlaySet Prob\nb = fPlaySet Prob\n", false, false, false},
      {"a = fPlaySet\nb = fPlaySetProbB\n", false, false, true},
      {"a = fPlaySetProbA\nb = fPlaySet\n", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    secondPassOutput(record, c.file);
    EXPECT_EQ(record.behavior.hasFPlay, c.fPlay);
    EXPECT_EQ(record.behavior.hasUndefined, c.undefined);
    EXPECT_EQ(record.behavior.hasDuplicateBehaviorLines, c.duplicate);
  }
}

// A line of 199 characters or more arrives in pieces; the blanks that end
// the first piece must not run on into the next one, whose bytes follow it
// in the reader's block, nor into a later line such as this comment.
TEST(SecondPass, BlanksAtTheEndOfAPieceStayInThatPiece) {
  CheckRecord record;
  // The first piece is k and 198 blanks; the other 102 blanks and "= 5" come in the next. A search
  // running past the first piece could reach the word in the comment and set the flag.
  EXPECT_EQ(secondPassOutput(record, "k" + std::string(300, ' ') + "= 5\n; Undefined\n"), "");
  EXPECT_FALSE(record.behavior.hasUndefined);
}

TEST(SecondPass, LcidHeaderMatchesWholeKeyTokens) {
  struct Case {
    const char* lcid;
    const char* header;
    bool found;
  };
  // The key must be exactly two characters longer than the LCID: [1031] has 6 for 4, while [10311]
  // and [1031]x have 7. A blank ends the key, so "[ 1031]" fails. With an empty LCID, "[]" would
  // fit that length rule, so emptiness is ruled out first.
  const Case cases[] = {
      {"1031", "[1031]", true},   {"1031", "[1031] ; text", true}, {"1031", "[ 1031]", false},
      {"1031", "[1031]x", false}, {"1031", "[10311]", false},      {"1031", "1031]", false},
      {"", "[]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    CheckRecord record;
    record.identity.lcid.assign(c.lcid);
    secondPassOutput(record, std::string(c.header) + "\n");
    EXPECT_EQ(record.behavior.hasLcidSection, c.found);
  }
  // One line can do both jobs: the LCID test runs before the key is dispatched and does not use up
  // the line, so [1033] also opens the English section.
  CheckRecord english;
  english.identity.lcid.assign("1033");
  secondPassOutput(english, "[1033]\n");
  EXPECT_TRUE(english.behavior.hasLcidSection);
  EXPECT_EQ(english.behavior.secondPassSection, SecondPassSection::English);
}

TEST(SecondPass, HeadersSetTheSection) {
  struct Case {
    const char* file;
    SecondPassSection section;
  };
  // A record starts in Other. An ordinary key such as cName leaves the section alone, while any
  // header the table does not know, [1033]x included, switches to Other, so pairs below it are not
  // tallied as terrain or objects.
  const Case cases[] = {
      {"", SecondPassSection::Other},
      {"[1033] ; names\n", SecondPassSection::English},
      {"[cSuitableObjects]\ncName = x\n", SecondPassSection::SuitableObjects},
      {"[cCompatibleTerrain]\n", SecondPassSection::CompatibleTerrain},
      {"[cCompatibleTerrain]\n[1033]x\n", SecondPassSection::Other},
      {"[cCompatibleTerrain]\n[cFamily]\n", SecondPassSection::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CheckRecord record;
    secondPassOutput(record, c.file);
    EXPECT_EQ(record.behavior.secondPassSection, c.section);
  }
}

}  // namespace
