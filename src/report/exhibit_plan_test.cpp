/*
 * Checks that the computed plan gives the same figures and names as the text the tallies leave in
 * the record. Most tests feed a short animal description through the whole check and then plan
 * from the filled record; the full-composition test fills the terrain tally directly to reach its
 * length limit. Terrain entries are joined back into one line and compared with the line built
 * from the tally, so a lost, reordered or misread entry shows as a text difference. Plants, rocks
 * and elevation are compared as plain numbers.
 */
#include "report/exhibit_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exhibit/catalog.h"
#include "exhibit/terrain_allocation.h"
#include "support/temp_stream.h"

namespace {

using Terrains = std::vector<std::pair<std::int32_t, std::string>>;

// The caller owns the record and must keep it unchanged while it uses the plan, because the plan's
// names are views into it or the catalogue.
ExhibitPlan planOf(CheckRecord& record, const std::string& animal) {
  checkOutput(record, animal);
  return computeExhibitPlan(record);
}

Terrains terrainsOf(const ExhibitPlan& plan) {
  Terrains terrains;
  // Only the first terrainCount places are in use; the rest of the array holds default entries
  // that would spoil the comparison.
  for (std::size_t i = 0; i < plan.terrainCount; ++i) {
    terrains.emplace_back(plan.terrains[i].squares, std::string(plan.terrains[i].name));
  }
  return terrains;
}

// The terrain line as the summary has always composed it from the tally.
std::string terrainLineOf(const TerrainTally& t) {
  // The blank is added even when no terrain is liked, so 20 squares without a name give "20 " with
  // its trailing blank.
  std::string line = std::to_string(t.unallocatedSquares) + " " + std::string(t.bestTerrainName.view());
  if (!t.terrainComposition.empty()) line += ", " + std::string(t.terrainComposition.view());
  return line;
}

std::string joined(const ExhibitPlan& plan) {
  std::string line;
  for (const auto& [squares, name] : terrainsOf(plan)) {
    // Only the first entry goes without a separator, and an empty name still leaves the blank
    // after its count, as terrainLineOf does.
    line += (line.empty() ? "" : ", ") + std::to_string(squares) + " " + name;
  }
  return line;
}

TEST(ExhibitPlan, TerrainsInTheOrderOfTheTerrainLine) {
  // The first figure is what the others leave: of 20 squares, Grass at 30 percent takes 6 and Dirt
  // at 20 percent takes 4, so Sand keeps 10. In the last case three terrains take 5 of 10 squares
  // each, which leaves 10 - 15 = -5.
  const struct {
    const char* note;
    std::string animal;
    bool liked;
    Terrains terrains;
  } cases[] = {
      {"no terrain: the squares alone, no name", "cAnimalDensity = 20\n", false, {{20, ""}}},
      {"the most liked first, a displaced one where it was displaced",
       "cAnimalDensity = 20\n[cCompatibleTerrain]\nv = 0\nv = 30\nv = 2\nv = 50\nv = 3\nv = 20\n",
       true,
       {{10, "Sand"}, {6, "Grass"}, {4, "Dirt"}}},
      {"an unknown index and a share of no squares",
       "cAnimalDensity = 10\n[cCompatibleTerrain]\nv = 17\nv = 99\nv = 2\nv = 1\n",
       true,
       {{10, "?"}, {0, "Sand"}}},
      {"the others take more than all: the most liked is left less than none",
       "cAnimalDensity = 10\n[cCompatibleTerrain]\nv = 0\nv = 50\nv = 1\nv = 50\nv = 2\nv = 50\nv = 3\nv = 50\n",
       true,
       {{-5, "Grass"}, {5, "Savannah Grass"}, {5, "Sand"}, {5, "Dirt"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    CheckRecord record;
    const ExhibitPlan plan = planOf(record, c.animal);
    EXPECT_EQ(plan.terrainLiked, c.liked);
    EXPECT_EQ(terrainsOf(plan), c.terrains);
    EXPECT_EQ(joined(plan), terrainLineOf(record.terrain));
  }
}

// A composition filled to its last character, with entries of every name
// and counts of one to five digits, or with the shortest entries only.
TEST(ExhibitPlan, FullCompositionIsReadEntryByEntry) {
  const struct {
    const char* note;
    std::int32_t squares;
    std::int32_t step;  // how far the liking value moves from one pair to the next
  } cases[] = {{"every name, counts of many lengths", 30000, 7}, {"\"0 ?\" entries only", 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    CheckRecord record;
    record.exhibit.exhibitSquares = c.squares;
    setSecondPassDefaults(record);
    tallyTerrain(record, 17, 100);
    // A step of 7 moves the liking 1, 8, 15 and so on, wrapping after 100, while the index runs
    // through 0 to 17. A step of 0 repeats index 17 at liking 1, whose share of one square rounds
    // to 0.
    for (std::int32_t i = 0; i < 400; ++i) tallyTerrain(record, c.step == 0 ? 17 : i % 18, 1 + (i * c.step) % 100);
    // Without a nearly full composition the checks below would prove nothing about its limit, so
    // the test stops here.
    ASSERT_GT(record.terrain.terrainComposition.size() + 30, ListText::kMaxLength);
    const ExhibitPlan plan = computeExhibitPlan(record);
    // Planning stops adding entries once the array is full, so an array too small shows up here as
    // a shorter line.
    EXPECT_EQ(joined(plan), terrainLineOf(record.terrain));
    EXPECT_LE(plan.terrainCount, kMaxPlannedTerrains);
  }
  // The tally stops short of the text's capacity; a text that reaches it
  // with the shortest entries is read whole all the same.
  CheckRecord record;
  setSecondPassDefaults(record);
  record.terrain.bestTerrainName.assign("Grass");
  std::string composition = "0 ?";
  while (composition.size() + 5 <= ListText::kMaxLength) composition += ", 0 ?";
  record.terrain.terrainComposition.assign(composition);
  const ExhibitPlan plan = computeExhibitPlan(record);
  // The first entry takes 3 characters and each further one 5, so a capacity of 13 would hold 3
  // entries, and the most liked terrain makes 4 in the plan.
  EXPECT_EQ(plan.terrainCount, kMaxPlannedTerrains);
  EXPECT_EQ(joined(plan), terrainLineOf(record.terrain));
}

// The entries are told apart by ", ".
TEST(ExhibitPlan, NoTerrainNameHoldsAComma) {
  // The range goes one past both ends so that the name given for an unknown index is checked too.
  // The cast keeps the comparison signed; an unsigned one would turn -1 into a huge value and skip
  // the loop.
  for (std::int32_t index = -1; index <= static_cast<std::int32_t>(kTerrainCount); ++index) {
    const std::string_view name = terrainName(index);
    EXPECT_EQ(name.find(','), std::string_view::npos) << name;
  }
}

TEST(ExhibitPlan, PlantAndRockLinesAsNumbers) {
  const std::string fifty = "cAnimalDensity = 50\ncNumberAnimalsMin = 1\n";
  // Plants: 10 percent of 25 squares is 2.5, rounded to 3. Rocks count in quarter squares: 8
  // percent of 50 squares is 16, exactly 4 rocks of footprint 4, so no small ones are added.
  const struct {
    const char* note;
    std::string animal;
    PlantPlan plants;
    RockPlan rocks;
  } cases[] = {
      {"nothing liked", fifty + "cTreePref = 10\ncRockPref = 10\n", {}, {}},
      {"liked, but no preference", fifty + "[cSuitableObjects]\nv = 7006\nv = 10\nv = 9206\nv = 10\n", {}, {}},
      {"a plant of a quarter square fills squares; a small rock alone",
       fifty + "cTreePref = 10\ncRockPref = 1\n[cSuitableObjects]\nv = 7006\nv = 10\nv = 9206\nv = 1\n",
       {PlantForm::FilledSquares, 5, "Elm Tree"},
       {RockForm::OneKind, 2, "Small Rock - Small", 1, 0, {}}},
      // 25 squares at 5 percent: 5 quarter squares, one large rock of 4 and 1 small.
      {"a large plant counts plants; a large rock and a small one",
       "cAnimalDensity = 25\ncTreePref = 10\ncRockPref = 5\n[cSuitableObjects]\nv = 7011\nv = 50\n"
       "v = 9202\nv = 80\nv = 9206\nv = 10\n",
       {PlantForm::Plants, 3, "Maple Tree"},
       {RockForm::LargeAndSmall, 1, "Large Rock 3", 4, 1, "Small Rock - Small"}},
      {"large rocks only, no small one liked",
       fifty + "cRockPref = 10\n[cSuitableObjects]\nv = 9202\nv = 80\n",
       {},
       {RockForm::OneKind, 5, "Large Rock 3", 4, 0, {}}},
      {"small rocks that make whole large ones",
       fifty + "cRockPref = 8\n[cSuitableObjects]\nv = 9202\nv = 80\nv = 9206\nv = 10\n",
       {},
       {RockForm::OneKind, 4, "Large Rock 3", 4, 0, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    CheckRecord record;
    const ExhibitPlan plan = planOf(record, c.animal);
    // The plan structs define no equality operator, so each field is compared by itself.
    EXPECT_EQ(plan.plants.form, c.plants.form);
    EXPECT_EQ(plan.plants.count, c.plants.count);
    EXPECT_EQ(plan.plants.name, c.plants.name);
    EXPECT_EQ(plan.rocks.form, c.rocks.form);
    EXPECT_EQ(plan.rocks.count, c.rocks.count);
    EXPECT_EQ(plan.rocks.name, c.rocks.name);
    EXPECT_EQ(plan.rocks.footprint, c.rocks.footprint);
    EXPECT_EQ(plan.rocks.smallCount, c.rocks.smallCount);
    EXPECT_EQ(plan.rocks.smallName, c.rocks.smallName);
  }
}

TEST(ExhibitPlan, ElevatedSquaresOnlyWithAPreference) {
  CheckRecord record;
  const ExhibitPlan none = planOf(record, "cAnimalDensity = 36\n");
  EXPECT_FALSE(none.elevationShown);
  // The same record is filled again here, so the names in the first plan must not be read after
  // this point.
  const ExhibitPlan some = planOf(record, "cAnimalDensity = 36\ncNumberAnimalsMin = 2\ncElevationPref = 50\n");
  EXPECT_EQ(some.animals, 2);
  EXPECT_EQ(some.squares, 72);
  EXPECT_TRUE(some.elevationShown);
  // Half of 72 squares is 36, and a quarter of that is 9.
  EXPECT_EQ(some.elevatedSquares, 9);
}

}  // namespace
