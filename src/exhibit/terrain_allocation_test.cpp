#include "exhibit/terrain_allocation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/temp_stream.h"

namespace {

struct Pair {
  std::int32_t index;
  std::int32_t value;
};

CheckRecord tallied(std::int32_t exhibitSquares, const std::vector<Pair>& pairs) {
  CheckRecord record;
  record.exhibit.exhibitSquares = exhibitSquares;
  setSecondPassDefaults(record);
  for (const Pair& pair : pairs) tallyTerrain(record, pair.index, pair.value);
  return record;
}

TEST(SquareCount, RoundsHalfUp) {
  EXPECT_EQ(squareCount(45, 1), 0);
  EXPECT_EQ(squareCount(50, 1), 1);
  EXPECT_EQ(squareCount(149, 1), 1);
  EXPECT_EQ(squareCount(150, 1), 2);
  EXPECT_EQ(squareCount(30, 20), 6);
}

TEST(TerrainAllocation, WorkedExample) {
  const CheckRecord r = tallied(20, {{0, 30}, {2, 50}, {3, 20}});
  EXPECT_EQ(r.terrain.terrainComposition.view(), "6 Grass, 4 Dirt");
  EXPECT_EQ(r.terrain.unallocatedSquares, 10);
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "Sand");
  EXPECT_EQ(r.terrain.bestTerrainValue, 50);
  EXPECT_EQ(r.terrain.terrainSum, 100);
}

TEST(TerrainAllocation, SingleTerrainKeepsEverySquare) {
  const CheckRecord r = tallied(30, {{4, 100}});
  EXPECT_TRUE(r.terrain.terrainComposition.empty());
  EXPECT_EQ(r.terrain.unallocatedSquares, 30);
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "Rainforest Floor");
}

TEST(TerrainAllocation, FirstOfEqualValuesStaysBest) {
  const CheckRecord r = tallied(10, {{0, 50}, {1, 50}});
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "Grass");
  EXPECT_EQ(r.terrain.terrainComposition.view(), "5 Savannah Grass");
}

TEST(TerrainAllocation, DisplacedBestIsRecordedWithItsOwnCount) {
  const CheckRecord r = tallied(10, {{0, 20}, {0, 30}, {17, 40}});
  // Grass 20 is displaced by Grass 30, which is displaced by "?" 40.
  EXPECT_EQ(r.terrain.terrainComposition.view(), "2 Grass, 3 Grass");
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "?");
  EXPECT_EQ(r.terrain.unallocatedSquares, 5);
}

TEST(TerrainAllocation, ZeroCountIsRecordedAndSubtractsNothing) {
  const CheckRecord r = tallied(10, {{3, 90}, {2, 1}});
  EXPECT_EQ(r.terrain.terrainComposition.view(), "0 Sand");
  EXPECT_EQ(r.terrain.unallocatedSquares, 10);
}

TEST(TerrainAllocation, CountAbove32767IsNeitherListedNorSubtracted) {
  // 40 percent of 100000 squares is 40000.
  CheckRecord r = tallied(100000, {{0, 10}, {2, 40}});
  EXPECT_EQ(r.terrain.terrainComposition.view(), "10000 Grass");
  EXPECT_EQ(r.terrain.unallocatedSquares, 90000);
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "Sand");
  tallyTerrain(r, 3, 40);  // equal to the best: its 40000 squares are dropped
  EXPECT_EQ(r.terrain.terrainComposition.view(), "10000 Grass");
  EXPECT_EQ(r.terrain.unallocatedSquares, 90000);
  tallyTerrain(r, 5, 50);  // displaces Sand, whose count is too large to record
  EXPECT_EQ(r.terrain.terrainComposition.view(), "10000 Grass");
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "Brown Stone");
}

TEST(TerrainAllocation, OverfullSharesLeaveNegativeSquares) {
  const CheckRecord r = tallied(10, {{0, 50}, {1, 50}, {2, 50}, {3, 50}});
  EXPECT_EQ(r.terrain.unallocatedSquares, -5);
  EXPECT_EQ(r.terrain.terrainSum, 200);
}

TEST(TerrainAllocation, CompositionStopsGrowingButSquaresStillCount) {
  CheckRecord r = tallied(100, {{0, 100}});
  for (int i = 0; i < 200; ++i) tallyTerrain(r, 13, 1);  // "1 Coniferous Floor", one square each
  // 34 entries make 678 characters; a 35th would need 678 + 16 + 8 > 699.
  EXPECT_EQ(r.terrain.terrainComposition.size(), 678u);
  EXPECT_EQ(r.terrain.unallocatedSquares, -100);
  // A shorter name still fits: 678 + 4 + 8 <= 699.
  tallyTerrain(r, 8, 1);
  EXPECT_EQ(r.terrain.terrainComposition.size(), 686u);
  EXPECT_EQ(r.terrain.terrainComposition.view().substr(673), "Floor, 1 Snow");
}

TEST(TerrainAllocation, HugeSettingsWrapWithoutUndefinedBehaviour) {
  CheckRecord r = tallied(2147483647, {{0, 99999999}, {1, 99999999}, {2, 99999999}});
  for (int i = 0; i < 30; ++i) tallyTerrain(r, 3, 99999999);
  EXPECT_EQ(r.terrain.bestTerrainName.view(), "Grass");
  EXPECT_NE(r.terrain.terrainSum, 0);
}

// The composition's length test at its edge: an entry that brings the
// test to exactly 699 goes in, one that brings it to 700 does not.
TEST(TerrainAllocation, CompositionLengthTestAtItsEdge) {
  CheckRecord r = tallied(100, {{0, 100}});
  for (int i = 0; i < 34; ++i) tallyTerrain(r, 13, 1);  // 678 characters
  tallyTerrain(r, 8, 1);                                // ", 1 Snow": 686
  ASSERT_EQ(r.terrain.terrainComposition.size(), 686u);
  tallyTerrain(r, 7, 1);  // "Gravel": 686 + 6 + 8 = 700
  EXPECT_EQ(r.terrain.terrainComposition.size(), 686u);
  tallyTerrain(r, 0, 1);  // "Grass": 686 + 5 + 8 = 699
  EXPECT_EQ(r.terrain.terrainComposition.size(), 695u);
  EXPECT_TRUE(r.terrain.terrainComposition.view().ends_with(", 1 Snow, 1 Grass"));
  EXPECT_EQ(r.terrain.unallocatedSquares, 100 - 37);
}

// Counts from 0 to 32767 are recorded; 32768, or a count below 0 from a
// negative exhibit, are neither listed nor subtracted.
TEST(TerrainAllocation, RecordedCountsRunFrom0To32767) {
  struct Case {
    std::int32_t exhibitSquares;  // Sand liked 1 gets one percent of them
    const char* composition;
    std::int32_t unallocated;
  };
  const Case cases[] = {
      {3276700, "32767 Sand", 3276700 - 32767},
      {3276749, "32767 Sand", 3276749 - 32767},
      {3276750, "", 3276750},  // rounds to 32768
      {3276800, "", 3276800},
      {-150, "", -150},        // rounds to -1
      {-149, "0 Sand", -149},  // rounds to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exhibitSquares);
    const CheckRecord r = tallied(c.exhibitSquares, {{0, 99}, {2, 1}});
    EXPECT_EQ(r.terrain.terrainComposition.view(), c.composition);
    EXPECT_EQ(r.terrain.unallocatedSquares, c.unallocated);
  }
}

}  // namespace
