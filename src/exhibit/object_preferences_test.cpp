#include "exhibit/object_preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_stream.h"

namespace {

struct Pair {
  std::int32_t id;
  std::int32_t value;
};

// Habitat 9402 (deciduous) is given 30, habitat 9411 -50; the rest 0.
CheckRecord tallied(const std::vector<Pair>& pairs) {
  CheckRecord record;
  record.structure.habitatValues[2] = 30;
  record.structure.habitatValues[11] = -50;
  setSecondPassDefaults(record);
  for (const Pair& pair : pairs) tallyObject(record, pair.id, pair.value);
  return record;
}

TEST(ObjectScore, AddsTheHabitatValueAndDividesByTheFootprint) {
  const CheckRecord r = tallied({});
  const auto& habitats = r.structure.habitatValues;
  EXPECT_EQ(objectScore(*lookupCatalog(7011), 50, habitats), 2000);   // Maple Tree
  EXPECT_EQ(objectScore(*lookupCatalog(7006), 20, habitats), 5000);   // Elm Tree
  EXPECT_EQ(objectScore(*lookupCatalog(7427), 1, habitats), 2);       // Fallen Rainforest Tree
  EXPECT_EQ(objectScore(*lookupCatalog(7041), 10, habitats), 250);    // no habitat
  EXPECT_EQ(objectScore(*lookupCatalog(9200), 10, habitats), -1000);  // habitat 9411 at -50
  // Settings of eight digits wrap instead of overflowing.
  std::array<std::int32_t, kHabitatCount> huge{};
  huge.fill(99999999);
  EXPECT_EQ(objectScore(*lookupCatalog(7000), 99999999, huge), static_cast<std::int32_t>(199999998u * 100u));
}

TEST(FoliageRule, BestPlantAndBestSingleSquarePlant) {
  // Maple Tree (footprint 4) scores 2000, Elm Tree (footprint 1) 4000.
  CheckRecord r = tallied({{7011, 50}, {7006, 10}});
  EXPECT_EQ(r.objects.likedFoliageList.view(), "Maple Tree, Elm Tree");
  EXPECT_EQ(r.objects.bestPlantName.view(), "Elm Tree");
  EXPECT_EQ(r.objects.bestSingleSquarePlantName.view(), "Elm Tree");

  // A larger plant with the higher score leaves the single-square best alone.
  r = tallied({{7006, 1}, {7011, 100}});
  EXPECT_EQ(r.objects.bestPlantName.view(), "Maple Tree");
  EXPECT_EQ(r.objects.bestPlantScore, 3250);
  EXPECT_EQ(r.objects.bestSingleSquarePlantName.view(), "Elm Tree");
  EXPECT_EQ(r.objects.bestSingleSquarePlantScore, 3100);

  // Equal scores: the first stays for both bests.
  r = tallied({{7006, 10}, {7008, 10}});
  EXPECT_EQ(r.objects.bestPlantName.view(), "Elm Tree");
  EXPECT_EQ(r.objects.bestSingleSquarePlantName.view(), "Elm Tree");
}

TEST(FoliageRule, ScoreOfZeroOrLessIsNeitherListedNorCompared) {
  // Christmas Tree lives in habitat 9411, given -50.
  const CheckRecord r = tallied({{7077, 50}, {7077, 40}, {7011, 10}});
  EXPECT_EQ(r.objects.likedFoliageList.view(), "Maple Tree");
  EXPECT_EQ(r.objects.bestPlantScore, 1000);
}

TEST(RockRule, SmallVariantBeatsMediumOfEqualScoreInEitherOrder) {
  for (const std::vector<Pair>& pairs :
       {std::vector<Pair>{{9205, 60}, {9206, 60}}, std::vector<Pair>{{9206, 60}, {9205, 60}}}) {
    const CheckRecord r = tallied(pairs);
    EXPECT_EQ(r.objects.bestRockName.view(), "Small Rock - Small");
    EXPECT_EQ(r.objects.bestSmallRockName.view(), "Small Rock - Small");
    EXPECT_EQ(r.objects.bestRockFootprint, 1);
  }
  // The snowy pair follows the same rule; other equal rocks keep the first.
  CheckRecord r = tallied({{9218, 5}, {9219, 5}});
  EXPECT_EQ(r.objects.bestRockName.view(), "Small Snowy Rock - Small");
  r = tallied({{9202, 5}, {9203, 5}});
  EXPECT_EQ(r.objects.bestRockName.view(), "Large Rock 3");
  // A "- Medium" best gives way only to its small variant of an equal
  // score, never to a lower score.
  r = tallied({{9205, 60}, {9202, 30}});  // 1000, then 750
  EXPECT_EQ(r.objects.bestRockName.view(), "Small Rock - Medium");
}

TEST(RockRule, SmallRockBelowTheBestBecomesTheBestSmallRock) {
  // Large Rock 3 (footprint 4) liked 80 scores 2000; Small Rock - Small liked
  // 60 scores (60 - 50) * 100 = 1000.
  const CheckRecord r = tallied({{9202, 80}, {9206, 60}});
  EXPECT_EQ(r.objects.bestRockName.view(), "Large Rock 3");
  EXPECT_EQ(r.objects.bestRockFootprint, 4);
  EXPECT_EQ(r.objects.bestSmallRockName.view(), "Small Rock - Small");
  EXPECT_EQ(r.objects.bestSmallRockScore, 1000);
  EXPECT_EQ(r.objects.likedRockList.view(), "Large Rock 3, Small Rock - Small");
}

TEST(RockRule, SmallRockFirstStaysAheadOfALargerRockWithTheSameValue) {
  CheckRecord r;
  setSecondPassDefaults(r);
  tallyObject(r, 9206, 10);  // footprint 1: 1000
  tallyObject(r, 9200, 10);  // footprint 4, same habitat: 250
  EXPECT_EQ(r.objects.bestRockName.view(), "Small Rock - Small");
  EXPECT_EQ(r.objects.bestRockScore, 1000);
}

TEST(RockRule, SmallRockOfFootprintFourIsNeverTheBestSmallRock) {
  const CheckRecord r = tallied({{9207, 10}, {9208, 90}});
  EXPECT_EQ(r.objects.bestRockName.view(), "Small Rock");
  EXPECT_EQ(r.objects.bestRockScore, 2250);
  EXPECT_EQ(r.objects.bestSmallRockName.view(), "?");
  EXPECT_EQ(r.objects.likedRockList.view(), "Small Rock, Small Rock");
}

TEST(ShelterAndItems, ShelterByRawValueItemsListed) {
  const CheckRecord r =
      tallied({{8100, 10}, {8136, 10}, {8121, 11}, {8105, 3}, {6062, 1}, {8137, 5}, {9210, 2}, {6062, 7}});
  EXPECT_EQ(r.items.preferredShelterName.view(), "Burrow");
  EXPECT_EQ(r.items.bestShelterValue, 11);
  EXPECT_EQ(r.items.otherItemsList.view(), "Poo, Sunken Log (KX), Highland Rock, Poo");
  EXPECT_TRUE(r.objects.likedRockList.empty());
}

TEST(ShelterAndItems, FirstOfEqualSheltersStays) {
  const CheckRecord r = tallied({{8136, 1}, {8100, 1}});
  EXPECT_EQ(r.items.preferredShelterName.view(), "Sunken Ship (KX)");
}

TEST(ShelterAndItems, UnknownIdsChangeNothing) {
  const CheckRecord r = tallied({{9212, 50}, {9400, 50}, {0, 50}});
  EXPECT_TRUE(r.objects.likedFoliageList.empty());
  EXPECT_TRUE(r.items.otherItemsList.empty());
  EXPECT_EQ(r.items.preferredShelterName.view(), "?");
}

TEST(AppendListName, LongNameRefusedShortOneStillFits) {
  FixedText<30> list;
  appendListName(list, "Fallen Rainforest Tree (JT)");  // 27: the first always goes in
  EXPECT_EQ(list.size(), 27u);
  appendListName(list, "Poo");  // 27 + 3 + 2 = 32 > 30
  EXPECT_EQ(list.size(), 27u);
  appendListName(list, "x");  // 27 + 1 + 2 = 30
  EXPECT_EQ(list.view(), "Fallen Rainforest Tree (JT), x");
}

TEST(AppendListName, FoliageListLimitHoldsAcrossATally) {
  CheckRecord r;
  setSecondPassDefaults(r);
  for (int i = 0; i < 200; ++i) tallyObject(r, 7093, 10);  // "Norfolk Island Pine Tree (RV)": 29
  const std::size_t full = r.objects.likedFoliageList.size();
  EXPECT_LE(full, 1999u);
  EXPECT_GT(full + 2 + 29, 1999u);
  tallyObject(r, 7016, 10);  // "Bamboo" still fits
  EXPECT_EQ(r.objects.likedFoliageList.size(), full + 8);
}

// The list limits exactly: the name that brings a list to its last
// character goes in, and one character more does not.
TEST(AppendListName, FoliageListHoldsExactly1999Characters) {
  auto filled = [](std::int32_t lastId) {
    CheckRecord r;
    setSecondPassDefaults(r);
    // 64 of "Norfolk Island Pine Tree (RV)" (29) make 29 + 63 * 31 = 1982.
    for (int i = 0; i < 64; ++i) tallyObject(r, 7093, 10);
    tallyObject(r, lastId, 10);
    return r;
  };
  CheckRecord r = filled(7017);  // "Eucalyptus Tree" (15): 1982 + 2 + 15 = 1999
  EXPECT_EQ(r.objects.likedFoliageList.size(), 1999u);
  EXPECT_TRUE(r.objects.likedFoliageList.view().ends_with(", Eucalyptus Tree"));
  tallyObject(r, 7016, 10);  // nothing fits any more
  EXPECT_EQ(r.objects.likedFoliageList.size(), 1999u);
  r = filled(7041);  // "Bush Willow Tree" (16) would make 2000
  EXPECT_EQ(r.objects.likedFoliageList.size(), 1982u);
  EXPECT_EQ(r.objects.bestPlantName.view(), "Norfolk Island Pine Tree (RV)");
}

TEST(AppendListName, OtherItemsListHoldsExactly699Characters) {
  auto filled = [](std::int32_t lastId) {
    CheckRecord r;
    setSecondPassDefaults(r);
    // 21 of "Sea Otter Basketball Hoop (KX)" (30) and "Swinging Log" make 30 + 20 * 32 + 14 = 684.
    for (int i = 0; i < 21; ++i) tallyObject(r, 6510, 1);
    tallyObject(r, 6100, 1);
    tallyObject(r, lastId, 1);
    return r;
  };
  CheckRecord r = filled(6505);  // "Ice Floe (KX)" (13): 684 + 2 + 13 = 699
  EXPECT_EQ(r.items.otherItemsList.size(), 699u);
  EXPECT_TRUE(r.items.otherItemsList.view().ends_with(", Swinging Log, Ice Floe (KX)"));
  tallyObject(r, 6062, 1);  // not even "Poo"
  EXPECT_EQ(r.items.otherItemsList.size(), 699u);
  r = filled(6502);  // "Orca Ball (KX)" (14) would make 700
  EXPECT_EQ(r.items.otherItemsList.size(), 684u);
}

// Habitats 9413 and 9414 are the last of the range: their values, read in
// the first pass, must reach the scores; 9415 is no habitat. Given -10, a
// plant or rock liked 10 scores 0 and is not listed.
TEST(ObjectScore, TopHabitatIdsReachTheScoresAndOnePastIsNoHabitat) {
  const std::string likings =
      "[cSuitableObjects]\nv = 7207\nv = 10\n"  // Desert Flowers (GW), habitat 9414
      "v = 9235\nv = 10\n"                      // Small Ocean Floor Rock (KX), habitat 9413
      "v = 7000\nv = 10\n";                     // Acacia Caffra Tree, habitat 9400, always listed
  struct Case {
    const char* habitats;
    bool plantListed;
    bool rockListed;
  };
  const Case cases[] = {
      {"", true, true},
      {"v = 9414\nv = -10\n", false, true},
      {"v = 9413\nv = -10\n", true, false},
      {"v = 9415\nv = -10\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.habitats);
    CheckRecord record;
    checkOutput(record, "[cSuitableObjects]\n" + std::string(c.habitats) + likings);
    EXPECT_EQ(record.objects.likedFoliageList.view(),
              c.plantListed ? "Desert Flowers (GW), Acacia Caffra Tree" : "Acacia Caffra Tree");
    EXPECT_EQ(record.objects.likedRockList.view(), c.rockListed ? "Small Ocean Floor Rock (KX)" : "");
  }
}

}  // namespace
