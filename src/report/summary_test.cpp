#include "report/summary.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/temp_stream.h"

namespace {

// Each case is a whole run of a small animal file; the line must stand in
// the report as a whole line.
struct LineCase {
  const char* note;
  std::string animal;
  std::string line;
};

void expectLines(const LineCase* begin, const LineCase* end) {
  for (const LineCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->note);
    const std::string out = checkOutput(c->animal);
    EXPECT_NE(out.find("\n" + c->line + "\n"), std::string::npos) << out;
  }
}

TEST(SummaryLines, BreedingNeedsBothOffspringAndChance) {
  const LineCase cases[] = {
      {"offspring only", "cOffspring = 2\ncReproductionChance = 0\n", "This animal does not breed."},
      {"chance only", "cOffspring = 0\ncReproductionChance = 5\n", "This animal does not breed."},
      {"chance absent reads as 0", "cOffspring = 2\n", "This animal does not breed."},
      {"offspring absent reads as 0", "cReproductionChance = 5\n", "This animal does not breed."},
      {"offspring not a number reads as 0", "cOffspring = x\ncReproductionChance = 5\n", "This animal does not breed."},
      {"both set", "cOffspring = 2\ncReproductionChance = 5\ncHappyReproduceThreshold = 60\n",
       "Minimum happiness needed for chance of breeding: 60."},
      {"both negative, threshold absent", "cOffspring = -1\ncReproductionChance = -1\n",
       "Minimum happiness needed for chance of breeding: 0."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// 50 squares (density 50, one animal); a preference of 1 is the smallest
// that asks for anything, and a score of 1 the smallest that counts.
const std::string kFiftySquares = "cAnimalDensity = 50\ncNumberAnimalsMin = 1\n";

TEST(SummaryLines, SmallestPreferencesAndScoresCount) {
  const LineCase cases[] = {
      {"tree preference 1", kFiftySquares + "cTreePref = 1\n[cSuitableObjects]\nv = 7006\nv = 10\n",
       "using 1 grid squares filled with 4 Elm Tree most liked plant"},
      {"tree preference 0", kFiftySquares + "cTreePref = 0\n[cSuitableObjects]\nv = 7006\nv = 10\n",
       "using no foliage"},
      // Iceberg (KX) takes 64 quarter squares: liked 1, it scores 100 / 64 = 1.
      {"rock of score 1", kFiftySquares + "cRockPref = 1\n[cSuitableObjects]\nv = 9240\nv = 1\n",
       "Liked rock:\n Iceberg (KX)"},
      {"rock of score 1 with a rock preference of 1",
       kFiftySquares + "cRockPref = 1\n[cSuitableObjects]\nv = 9240\nv = 1\n",
       "and using 0 Iceberg (KX) most liked rock."},
      // The second pair is no single-square plant: the best stays a plant of four squares.
      {"the same large plant twice",
       kFiftySquares + "cTreePref = 10\n[cSuitableObjects]\nv = 7011\nv = 50\nv = 7011\nv = 10\n",
       "using 5 Maple Tree most liked plant"},
      // Bush Willow Tree (footprint 4, no habitat): 42949673 * 100 wraps to 4, a score of 1.
      {"plant of score 1", kFiftySquares + "cTreePref = 1\n[cSuitableObjects]\nv = 7041\nv = 42949673\n",
       "using 1 Bush Willow Tree most liked plant"},
      // 25 squares at 5 percent are 5 small rocks: one large rock of 4 and 1 small.
      {"a remainder of one small rock",
       "cAnimalDensity = 25\ncRockPref = 5\n[cSuitableObjects]\nv = 9202\nv = 80\nv = 9206\nv = 10\n",
       "and using 1 Large Rock 3 and 1 Small Rock - Small most liked rock."},
      {"rock preference 1 and a small rock", kFiftySquares + "cRockPref = 1\n[cSuitableObjects]\nv = 9206\nv = 1\n",
       "and using 2 Small Rock - Small most liked rock."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

TEST(SummaryLines, ElevatedSquaresRoundHalfUp) {
  const LineCase cases[] = {
      {"1800 / 40 is 45: rounds up to 5", "cAnimalDensity = 36\ncElevationPref = 50\n",
       "Of the 36 squares, 5 nonadjacent squares should be elevated."},
      {"1799 / 40 is 44: rounds down to 4", "cAnimalDensity = 257\ncElevationPref = 7\n",
       "Of the 257 squares, 4 nonadjacent squares should be elevated."},
      {"528 squares at 10 give 132: 13", "cAnimalDensity = 528\ncElevationPref = 10\n",
       "Of the 528 squares, 13 nonadjacent squares should be elevated."},
      {"a preference of 1 still prints", "cAnimalDensity = 20\ncElevationPref = 1\n",
       "Of the 20 squares, 0 nonadjacent squares should be elevated."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// A line without '=' empties the value; what an earlier line left in the
// same text must not show through.
TEST(SummaryLines, EmptiedSettingsPrintNothingStale) {
  const LineCase cases[] = {
      {"maximum count without '='", "cAnimalDensity = 25\ncNumberAnimalsMax\n",
       "Number of animals allowed per exhibit: 1- with 25 squares each."},
      {"threshold without '='", "cOffspring = 2\ncReproductionChance = 5\ncHappyReproduceThreshold\n",
       "Minimum happiness needed for chance of breeding: ."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// The list lines of a report as one text again: the indent dropped and the
// pieces joined by ", " where the printer broke them.
std::string rejoined(const std::string& lines) {
  std::string text;
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t end = lines.find('\n', start);
    text += (text.empty() ? "" : ", ") + lines.substr(start + 1, end - start - 1);
    start = end + 1;
  }
  return text;
}

TEST(SummaryLines, LongestTerrainLineIsPrintedWhole) {
  // An 11-character count, a 16-character name, ", " and a full composition
  // of 699 characters: 729 characters in all.
  std::string composition = "123456 Sand";
  while (composition.size() < 699) composition += ", 1 Sand";
  ASSERT_EQ(composition.size(), 699u);
  CheckRecord record;
  setSecondPassDefaults(record);
  record.terrain.unallocatedSquares = INT_MIN;
  record.terrain.bestTerrainName.assign("Rainforest Floor");
  record.terrain.terrainComposition.assign(composition);
  const std::string out =
      captureReport([&](CheckOutput& out) { printSummary(record, computeExhibitPlan(record), out); });
  const std::size_t from = out.find("terrain of:\n") + 12;
  const std::size_t to = out.find("using no foliage");
  ASSERT_LT(from, to);
  const std::string line = "-2147483648 Rainforest Floor, " + composition;
  ASSERT_EQ(line.size(), 729u);
  EXPECT_EQ(rejoined(out.substr(from, to - from)), line);
}

}  // namespace
