/*
 * Checks the catalogue in three ways: against hand-picked rows written out here, by properties of
 * the table as a whole, and against full listings read from tab-separated files in the test data
 * folder. The object listing is compared in both directions, because looking up the listed ids
 * alone would not name a catalogue row that the listing lacks.
 */
#include "exhibit/catalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Index 16 is the last valid one, so 17 and -1 probe just outside both ends.
TEST(TerrainName, FollowsTheTableOrder) {
  EXPECT_EQ(terrainName(0), "Grass");
  EXPECT_EQ(terrainName(1), "Savannah Grass");
  EXPECT_EQ(terrainName(2), "Sand");
  EXPECT_EQ(terrainName(9), "Fresh Water");
  EXPECT_EQ(terrainName(12), "Waterfall");
  EXPECT_EQ(terrainName(16), "Trampled");
  EXPECT_EQ(terrainName(17), "?");
  EXPECT_EQ(terrainName(-1), "?");
}

// Rows checked one by one against the published tables, chosen to cover
// each category, every footprint, "none" habitats and look-alike names.
struct Row {
  std::int32_t id;
  const char* name;
  ObjectCategory category;
  std::int32_t footprint;
  std::int32_t habitatId;
};

constexpr ObjectCategory F = ObjectCategory::Foliage;
constexpr ObjectCategory R = ObjectCategory::Rock;
constexpr ObjectCategory S = ObjectCategory::Shelter;
constexpr ObjectCategory O = ObjectCategory::OtherItem;

const Row kSpotRows[] = {
    {7000, "Acacia Caffra Tree", F, 1, 9400},
    {7011, "Maple Tree", F, 4, 9402},
    {7016, "Bamboo", F, 4, 9407},
    {7041, "Bush Willow Tree", F, 4, kNoHabitat},
    {7061, "Water Lily", F, 1, 9413},
    {7074, "Broadleaf Bush", F, 1, 9401},
    {7077, "Christmas Tree", F, 4, 9411},
    {7093, "Norfolk Island Pine Tree (RV)", F, 1, 9403},
    {7096, "Arctic Birch Tree (RV)", F, 1, 9408},
    {7207, "Desert Flowers (GW)", F, 1, 9414},
    {7406, "Divercate Tree Coral (KX)", F, 4, 9413},
    {7427, "Fallen Rainforest Tree (JT)", F, 40, 9405},
    {7429, "Rainforest Stump (JT)", F, 16, 9405},
    {7430, "Bonsai (HB)", F, 4, kNoHabitat},
    {7431, "Snowbell Tree (HB)", F, 4, kNoHabitat},
    {7436, "Agave Cactus (JT)", F, 1, 9409},
    {9200, "Large Rock", R, 4, 9411},
    {9202, "Large Rock 3", R, 4, kNoHabitat},
    {9205, "Small Rock - Medium", R, 1, 9411},
    {9206, "Small Rock - Small", R, 1, 9411},
    {9207, "Small Rock", R, 4, kNoHabitat},
    {9208, "Small Rock", R, 4, kNoHabitat},
    {9209, "Small Rock", R, 4, kNoHabitat},
    {9215, "Stone Ruins", R, 8, 9405},
    {9219, "Small Snowy Rock - Small", R, 1, 9408},
    {9222, "Desert Rock", R, 24, 9409},
    {9236, "Medium Ocean Floor Rock (KX)", R, 16, 9413},
    {9237, "Large Ocean Floor Rock (KX)", R, 16, 9413},
    {9238, "Medium Coral Formation (KX)", R, 4, 9413},
    {9240, "Iceberg (KX)", R, 64, 9413},
    {9247, "Small Desert Rock (JT)", R, 4, 9409},
    {8100, "Rock Cave", S, 0, kNoHabitat},
    {8104, "Small Lean-to", S, 0, kNoHabitat},
    {8130, "Ice Age Cave (RV)", S, 0, kNoHabitat},
    {8136, "Sunken Ship (KX)", S, 0, kNoHabitat},
    {6062, "Poo", O, 0, kNoHabitat},
    {6108, "Small Lion Rock", O, 0, kNoHabitat},
    {6109, "Large Lion Rock", O, 0, kNoHabitat},
    {6510, "Sea Otter Basketball Hoop (KX)", O, 0, kNoHabitat},
    {8137, "Sunken Log (KX)", O, 0, kNoHabitat},
    {9210, "Highland Rock", O, 0, kNoHabitat},
    {9211, "Snowy Rock", O, 0, kNoHabitat},
    {9213, "Waterfall Rock", O, 0, kNoHabitat},
    {9217, "Jungle Rock", O, 0, kNoHabitat},
};

TEST(LookupCatalog, SpotRowsMatchThePublishedTables) {
  for (const Row& row : kSpotRows) {
    SCOPED_TRACE(row.id);
    const CatalogEntry* entry = lookupCatalog(row.id);
    // Ends the test when the id is unknown, since the next lines dereference the pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, row.id);
    EXPECT_EQ(entry->name, row.name);
    EXPECT_EQ(entry->category, row.category);
    EXPECT_EQ(entry->footprint, row.footprint);
    EXPECT_EQ(entry->habitatId, row.habitatId);
  }
}

TEST(LookupCatalog, IdsWithoutARowAreNotFound) {
  // The first five are gaps between existing ids, 9400 and 9414 are habitat ids and not objects,
  // 6061 and 9248 lie one step outside the range, and 0, -7000 and the largest 32-bit number lie
  // far outside it.
  for (std::int32_t id : {7002, 8101, 9212, 9214, 9245, 9400, 9414, 0, -7000, 6061, 9248, 2147483647}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(lookupCatalog(id), nullptr);
  }
}

TEST(LookupCatalog, EveryEntryIsFoundByItsIdAndLiesInItsRange) {
  std::set<std::int32_t> ids;
  std::size_t habitatIdsUsed = 0;
  std::set<std::int32_t> habitats;
  for (const CatalogEntry& entry : catalogEntries()) {
    // Compares addresses, not contents: the lookup must lead back to this very row, so an index
    // off by one in the slot table would show.
    EXPECT_EQ(lookupCatalog(entry.id), &entry);
    ids.insert(entry.id);
    EXPECT_GE(entry.id, 6062);
    EXPECT_LE(entry.id, 9247);
    if (entry.habitatId != kNoHabitat) {
      ++habitatIdsUsed;
      habitats.insert(entry.habitatId);
    }
  }
  // A set drops repeats, so the sizes match only if all ids differ.
  EXPECT_EQ(ids.size(), kCatalogSize);
  EXPECT_GT(habitatIdsUsed, 0u);
  // The exact set of habitats in use. 9404, 9406, 9410 and 9412 are absent because no row names
  // them; a row given one of these would pass the range check in catalog.cpp but fail here.
  EXPECT_EQ(habitats, (std::set<std::int32_t>{9400, 9401, 9402, 9403, 9405, 9407, 9408, 9409, 9411, 9413, 9414}));
}

}  // namespace

namespace {

// The listings in tests/data were typed from the game's tables separately
// from catalog.cpp; every row must agree field by field, in both directions.
std::vector<std::vector<std::string>> dataRows(const std::string& file) {
  std::ifstream in(std::string(ANIMAL_CHECK_TEST_DATA) + "/" + file);
  // EXPECT and not ASSERT, because the fatal googletest macros work only in functions returning
  // void. If the file cannot be opened the result is an empty list, and the caller's check of the
  // row count then ends the test.
  EXPECT_TRUE(in.good()) << file;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    // A tab at the very end of a line adds no empty field, so a row without its last value shows
    // up as a wrong field count in the callers.
    rows.push_back(fields);
  }
  return rows;
}

ObjectCategory categoryNamed(const std::string& name) {
  if (name == "Foliage") return ObjectCategory::Foliage;
  if (name == "Rock") return ObjectCategory::Rock;
  if (name == "Shelter") return ObjectCategory::Shelter;
  // Any other word is reported as a failure, but the function goes on, as it still has to return a
  // category.
  EXPECT_EQ(name, "OtherItem");
  return ObjectCategory::OtherItem;
}

TEST(LookupCatalog, EveryRowMatchesTheIndependentListing) {
  const auto rows = dataRows("catalog.tsv");
  ASSERT_EQ(rows.size(), kCatalogSize);
  std::set<std::int32_t> listed;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u);
    SCOPED_TRACE(row[0] + " " + row[1]);
    const std::int32_t id = std::stoi(row[0]);
    listed.insert(id);
    const CatalogEntry* entry = lookupCatalog(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, id);
    EXPECT_EQ(entry->name, row[1]);
    EXPECT_EQ(entry->category, categoryNamed(row[2]));
    // A "-" in the listing stands for footprint 0. It is handled before std::stoi, which would
    // throw on it.
    EXPECT_EQ(entry->footprint, row[3] == "-" ? 0 : std::stoi(row[3]));
    // Both "-" and "none" are read as no habitat.
    EXPECT_EQ(entry->habitatId, row[4] == "-" || row[4] == "none" ? kNoHabitat : std::stoi(row[4]));
  }
  for (const CatalogEntry& entry : catalogEntries()) {
    EXPECT_EQ(listed.count(entry.id), 1u) << entry.id << " is not in the listing";
  }
}

TEST(TerrainName, EveryIndexMatchesTheIndependentListing) {
  const auto rows = dataRows("terrains.tsv");
  ASSERT_EQ(rows.size(), kTerrainCount);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(terrainName(std::stoi(row[0])), row[1]);
  }
}

}  // namespace
