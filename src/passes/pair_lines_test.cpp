/*
 * Runs short animal texts through the second pass with secondPassOutput and checks how 'v' lines
 * are paired, warned about and handed to the tallies. The half-read pair, the current section and
 * the sums all live in the CheckRecord between lines, so each test begins with a new one. Warnings
 * are checked as printed text. Accepted pairs show only in the totals, names and flags left in the
 * record.
 */
#include "passes/pair_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

const char kMissingEquals[] = "*** Warning: 'v' is missing an '=' after it.\n";
const char kRecommendSpace[] = "*** Warning: Recommend space after '=' in 'v ='.\n";

// The quoted text is the value token, which holds at most eight characters and ends before a blank
// or a comment.
std::string notANumber(const std::string& value) {
  return "*** Warning: 'v =' value of '" + value + "' is not a valid number.\n";
}

// Each file is read in [cCompatibleTerrain], so terrainSum shows what was tallied.
TEST(PairLines, SyntaxAndValueWarnings) {
  struct Case {
    const char* note;
    std::string lines;
    std::string output;
    std::int32_t tallied;
  };
  // Pairs form in file order, and a dropped value uses up its id. With 1, abc, 40, 8 the first two
  // lines are lost together, then 40 is the id for 8 and the sum is 8. A line of bad form is
  // passed over instead: after id 1, two such lines warn and 30 still completes the pair.
  const Case cases[] = {
      {"no blank after '='", "v=5\nv =5\nv = 1\nv = 30\n", std::string(kRecommendSpace) + kRecommendSpace, 30},
      {"no '='", "v 5\nv\nv = 1\nv = 30\n", std::string(kMissingEquals) + kMissingEquals, 30},
      {"'=' ends the line", "v =\n", kRecommendSpace, 0},
      {"bad lines do not count as either line", "v = 1\nv=9\nv 9\nv = 30\n",
       std::string(kRecommendSpace) + kMissingEquals, 30},
      {"empty value as the second line", "v = 1\nv = \n", notANumber(""), 0},
      {"empty value as the first line is an id", "v = \nv = 25\n", "", 25},
      {"letters drop the pair", "v = 1\nv = abc\nv = 40\nv = 8\n", notANumber("abc"), 8},
      {"a plus sign drops the pair", "v = 1\nv = +5\n", notANumber("+5"), 0},
      {"trailing letters warn once and still count", "v = 1\nv = 12x\nv = 1\nv = 1x2y\n",
       notANumber("12x") + notANumber("1x2y"), 13},
      {"a lone minus counts as 0 silently", "v = 1\nv = -\n", "", 0},
      {"a double minus warns and counts as 0", "v = 1\nv = --5\n", notANumber("--5"), 0},
      {"nine digits count as their first eight", "v = 1\nv = 123456789\n", "", 12345678},
      {"a comment after the value", "v = 1\nv = 5 ; note\nv = 2\nv = 6;note\n", "", 11},
      {"zero and negative values are not tallied", "v = 1\nv = 0\nv = 2\nv = -4\n", "", 0},
      {"other keys do not break a pair", "v = 7\ncName = x\nv = 3\n", "", 3},
      // The blank after '=' falls into the next piece of a long line.
      {"a last line of one character without a line feed", "v = 1\nv = 30\nv", kMissingEquals, 30},
      {"'=' last in a piece of 199", std::string(196, ' ') + "v = 5\nv = 1\nv = 30\n", kRecommendSpace, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    CheckRecord record;
    // The whole output is compared, so a second warning for 1x2y would fail too.
    EXPECT_EQ(secondPassOutput(record, "[cCompatibleTerrain]\n" + c.lines), c.output);
    EXPECT_EQ(record.terrain.terrainSum, c.tallied);
  }
}

// The header drops the waiting id 7, so 3 becomes the id and 50 its value. If the id survived the
// header, 7 would pair with 3 and the sum would be 3.
TEST(PairLines, HeaderBetweenTheLinesOfAPairStartsANewPair) {
  CheckRecord record;
  secondPassOutput(record, "[cCompatibleTerrain]\nv = 7\n[cCompatibleTerrain]\nv = 3\nv = 50\n");
  EXPECT_EQ(record.terrain.terrainSum, 50);
  EXPECT_EQ(record.terrain.bestTerrainName.view(), "Dirt");  // index 3
}

// On 20 squares a value of 30 gives 6 Grass and 20 gives 4 Dirt. Sand, the best at 50, is left out
// of the composition and appears only as bestTerrainName.
TEST(PairLines, TerrainPairsAreTalliedWithTheirIndex) {
  CheckRecord record;
  record.exhibit.exhibitSquares = 20;
  secondPassOutput(record, "[cCompatibleTerrain]\nv = 0\nv = 30\nv = 2\nv = 50\nv = 3\nv = 20\n");
  EXPECT_EQ(record.terrain.terrainComposition.view(), "6 Grass, 4 Dirt");
  EXPECT_EQ(record.terrain.bestTerrainName.view(), "Sand");
}

// 06100 and 6100x both read as the number 6100 but differ as text, so neither lists the icon. A
// value of 0 ends the pair before the section is looked at.
TEST(PairLines, PreferredIconIsMatchedAsTextWithAValueAboveZero) {
  struct Case {
    const char* pairs;
    bool listed;
  };
  const Case cases[] = {
      {"v = 6100\nv = 10\n", true},
      {"v = 6100\nv = 0\n", false},
      {"v = 06100\nv = 10\n", false},
      {"v = 6100x\nv = 10\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    CheckRecord record;
    record.identity.prefIconId.assign("6100");
    secondPassOutput(record, std::string("[cSuitableObjects]\n") + c.pairs);
    EXPECT_EQ(record.pairs.prefIconListed, c.listed);
  }
  // Outside [cSuitableObjects] the icon is not looked for.
  CheckRecord record;
  record.identity.prefIconId.assign("6100");
  secondPassOutput(record, "[cCompatibleTerrain]\nv = 6100\nv = 10\n");
  EXPECT_FALSE(record.pairs.prefIconListed);
}

// Only values are checked for stray letters, so 7011x passes silently as id 7011. The pair for
// 8100 has the value 0 and never reaches the tally, which leaves the shelter name at "?".
TEST(PairLines, ObjectPairsAreTallied) {
  CheckRecord record;
  secondPassOutput(record, "[cSuitableObjects]\nv = 7011x\nv = 50\nv = 6062\nv = 1\nv = 8100\nv = 0\n");
  EXPECT_EQ(record.objects.likedFoliageList.view(), "Maple Tree");
  EXPECT_EQ(record.items.otherItemsList.view(), "Poo");
  EXPECT_EQ(record.items.preferredShelterName.view(), "?");
}

TEST(PairLines, IdentityValuesAreRecordedInEverySectionAndForAnyValue) {
  CheckRecord record;
  record.identity.family.assign("5200");
  record.identity.genus.assign("6100");
  record.identity.nameId.assign("19000");
  record.identity.typeSetting.assign("5200");
  secondPassOutput(record,
                   "v = 5200\nv = -20\n"                          // before any header; family and type both match
                   "[1033]\nv = 6100\nv = 7\n"                    // genus
                   "[cSuitableObjects]\nv = 19000\nv = 12x\n"     // name id, with the warning
                   "[cCompatibleTerrain]\nv = 05200\nv = 99\n");  // no text match
  EXPECT_EQ(record.pairs.familyPairValue, -20);
  EXPECT_EQ(record.pairs.typePairValue, -20);
  EXPECT_EQ(record.pairs.genusPairValue, 7);
  EXPECT_EQ(record.pairs.nameIdPairValue, 12);
  // The same record is read into again: 5 replaces -20, then abc is rejected before any identity
  // value is written.
  secondPassOutput(record, "v = 5200\nv = 5\nv = 5200\nv = abc\n");  // a dropped pair changes nothing
  EXPECT_EQ(record.pairs.familyPairValue, 5);
}

}  // namespace
