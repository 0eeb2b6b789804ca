/*
 * Two constant tables, one of terrain names and one of placeable objects, are fixed at compile
 * time, and three small functions read them. The static_asserts check the object table during
 * compilation, so a row that breaks its rules stops the build. A third table, derived from the
 * second, leads from an id to its row; it is sound only while the ids ascend without repeats,
 * which one of the asserts demands. Nothing is written after compilation, so the functions need no
 * set-up and can be called in any order.
 */
#include "exhibit/catalog.h"

#include <algorithm>
#include <array>

namespace {

// The position in the array is the terrain index, so the order must not change: "Grass" is 0,
// "Fresh Water" 9 and "Trampled" 16. More names than kTerrainCount do not compile, but fewer do,
// and the places left over then hold empty names. The views point at string literals, which live
// as long as the program.
constexpr std::array<std::string_view, kTerrainCount> kTerrainNames = {
    "Grass",      "Savannah Grass",   "Sand",     "Dirt",        "Rainforest Floor", "Brown Stone",
    "Gray Stone", "Gravel",           "Snow",     "Fresh Water", "Salt Water",       "Deciduous Floor",
    "Waterfall",  "Coniferous Floor", "Concrete", "Asphalt",     "Trampled",
};

// Sorted by id, so a lookup is a binary search.
constexpr std::array<CatalogEntry, kCatalogSize> kCatalog = {{
    {6062, "Poo", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6100, "Swinging Log", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6101, "Small Chimpanzee Bars", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6102, "Gorilla Climbing Bars", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6103, "Large Chimpanzee Bars", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6106, "Cat Climbing Tree", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6108, "Small Lion Rock", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6109, "Large Lion Rock", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6110, "Orangutan Jungle Gym (JT)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6111, "Orangutan Rope Swing (JT)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6466, "Giant Pacific Clam (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6468, "Treasure Chest (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6470, "Deep Sea Diver Statue (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6471, "Tank Filter (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6500, "Advanced Trick Area (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6501, "Dolphin Ball (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6502, "Orca Ball (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6503, "Dolphin Hoop (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6504, "Orca Stage (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6505, "Ice Floe (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6506, "Sea Lion Beach Ball (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6507, "Sea Lion Squeeze Horn (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6508, "Sea Lion Raft (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6509, "Raft (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6510, "Sea Otter Basketball Hoop (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6511, "Sea Otter Hoop (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {6512, "Icy Keg (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {7000, "Acacia Caffra Tree", ObjectCategory::Foliage, 1, 9400},
    {7001, "Thorn Acacia Tree", ObjectCategory::Foliage, 1, 9400},
    {7004, "Wild Olive Tree", ObjectCategory::Foliage, 1, 9402},
    {7005, "Ulmo Tree", ObjectCategory::Foliage, 1, 9405},
    {7006, "Elm Tree", ObjectCategory::Foliage, 1, 9402},
    {7007, "Pacific Dogwood Tree", ObjectCategory::Foliage, 1, 9402},
    {7008, "Cherry Tree", ObjectCategory::Foliage, 1, 9402},
    {7009, "Lodgepole Pine Tree", ObjectCategory::Foliage, 1, 9403},
    {7010, "Palm Tree", ObjectCategory::Foliage, 1, 9409},
    {7011, "Maple Tree", ObjectCategory::Foliage, 4, 9402},
    {7012, "Fir Tree", ObjectCategory::Foliage, 1, 9403},
    {7013, "Pine Tree", ObjectCategory::Foliage, 1, 9403},
    {7014, "Mangrove Tree", ObjectCategory::Foliage, 1, 9405},
    {7015, "Elephant Ear Tree", ObjectCategory::Foliage, 4, 9405},
    {7016, "Bamboo", ObjectCategory::Foliage, 4, 9407},
    {7017, "Eucalyptus Tree", ObjectCategory::Foliage, 1, 9400},
    {7018, "Foxtail Palm Tree", ObjectCategory::Foliage, 1, 9405},
    {7019, "Hard Quandong Tree", ObjectCategory::Foliage, 4, 9400},
    {7020, "Thornless Mesquite Tree", ObjectCategory::Foliage, 1, 9402},
    {7021, "Yew Tree", ObjectCategory::Foliage, 1, 9403},
    {7022, "Birch Tree", ObjectCategory::Foliage, 1, 9402},
    {7023, "Spruce Tree", ObjectCategory::Foliage, 1, 9403},
    {7024, "Yellow Cedar Tree", ObjectCategory::Foliage, 1, 9403},
    {7025, "Western Larch Tree", ObjectCategory::Foliage, 1, 9407},
    {7026, "Trembling Aspen Tree", ObjectCategory::Foliage, 1, 9402},
    {7028, "Globe Willow Tree", ObjectCategory::Foliage, 1, 9402},
    {7029, "Joshua Tree", ObjectCategory::Foliage, 1, 9409},
    {7030, "Red Gum Tree", ObjectCategory::Foliage, 1, 9400},
    {7033, "Quiver Tree", ObjectCategory::Foliage, 4, 9409},
    {7035, "Japanese Maple Tree", ObjectCategory::Foliage, 1, 9402},
    {7039, "Prickly Pear Cactus", ObjectCategory::Foliage, 4, 9409},
    {7040, "Saguaro Cactus", ObjectCategory::Foliage, 1, 9409},
    {7041, "Bush Willow Tree", ObjectCategory::Foliage, 4, kNoHabitat},
    {7042, "Llala Palm Tree", ObjectCategory::Foliage, 1, 9405},
    {7048, "Thorn Bush", ObjectCategory::Foliage, 1, 9400},
    {7049, "Rainforest Bush", ObjectCategory::Foliage, 1, 9405},
    {7050, "Deciduous Bush", ObjectCategory::Foliage, 1, 9402},
    {7051, "Rainforest Fern", ObjectCategory::Foliage, 1, 9405},
    {7056, "Yellow Fever Tree", ObjectCategory::Foliage, 4, 9400},
    {7057, "Baobab Tree", ObjectCategory::Foliage, 4, 9400},
    {7058, "Umbrella Thorn Tree", ObjectCategory::Foliage, 1, 9400},
    {7059, "Orchid Tree", ObjectCategory::Foliage, 1, 9405},
    {7060, "Tall Grass", ObjectCategory::Foliage, 1, 9400},
    {7061, "Water Lily", ObjectCategory::Foliage, 1, 9413},
    {7062, "Water Reed", ObjectCategory::Foliage, 1, 9413},
    {7063, "Grass Tree", ObjectCategory::Foliage, 1, 9400},
    {7064, "Paper Birch Tree", ObjectCategory::Foliage, 1, 9407},
    {7065, "Kapok Tree", ObjectCategory::Foliage, 4, 9405},
    {7066, "Weeping Willow Tree", ObjectCategory::Foliage, 1, 9402},
    {7067, "White Oak Tree", ObjectCategory::Foliage, 4, 9402},
    {7068, "Western Red Cedar Tree", ObjectCategory::Foliage, 1, 9403},
    {7069, "Chinese Fir Tree", ObjectCategory::Foliage, 1, 9403},
    {7070, "Himalayan Birch Tree", ObjectCategory::Foliage, 1, 9407},
    {7071, "Western Juniper Tree", ObjectCategory::Foliage, 1, 9407},
    {7072, "Himalayan Pine Tree", ObjectCategory::Foliage, 1, 9407},
    {7073, "Sage Bush", ObjectCategory::Foliage, 1, 9407},
    {7074, "Broadleaf Bush", ObjectCategory::Foliage, 1, 9401},
    {7075, "Pine Bush", ObjectCategory::Foliage, 1, 9403},
    {7076, "Khejri Tree", ObjectCategory::Foliage, 1, 9400},
    {7077, "Christmas Tree", ObjectCategory::Foliage, 4, 9411},
    {7080, "Club Moss Shrub (RV)", ObjectCategory::Foliage, 1, 9403},
    {7081, "Walchian Conifer Tree (RV)", ObjectCategory::Foliage, 1, 9403},
    {7082, "Thouarsus Cycad Tree (RV)", ObjectCategory::Foliage, 1, 9405},
    {7083, "Bald Cypress Tree (RV)", ObjectCategory::Foliage, 4, 9413},
    {7084, "Dawn Redwood Tree (RV)", ObjectCategory::Foliage, 1, 9403},
    {7085, "Fern Bush (RV)", ObjectCategory::Foliage, 1, 9405},
    {7086, "Gingko Tree (RV)", ObjectCategory::Foliage, 1, 9402},
    {7087, "Glossopteris Tree (RV)", ObjectCategory::Foliage, 4, 9402},
    {7088, "Horsetail (RV)", ObjectCategory::Foliage, 1, 9413},
    {7089, "Lepidodendron Tree (RV)", ObjectCategory::Foliage, 1, 9403},
    {7090, "Leptocycas Tree (RV)", ObjectCategory::Foliage, 1, 9405},
    {7091, "Magnolia Tree (RV)", ObjectCategory::Foliage, 1, 9402},
    {7092, "Monkey Puzzle Tree (RV)", ObjectCategory::Foliage, 4, 9401},
    {7093, "Norfolk Island Pine Tree (RV)", ObjectCategory::Foliage, 1, 9403},
    {7094, "Sigillaria Tree (RV)", ObjectCategory::Foliage, 1, 9400},
    {7095, "Williamsonia Tree (RV)", ObjectCategory::Foliage, 4, 9405},
    {7096, "Arctic Birch Tree (RV)", ObjectCategory::Foliage, 1, 9408},
    {7097, "Arctic Grass (RV)", ObjectCategory::Foliage, 1, 9408},
    {7098, "Arctic Bush (RV)", ObjectCategory::Foliage, 1, 9408},
    {7205, "Sand Bush (GW)", ObjectCategory::Foliage, 1, 9409},
    {7206, "Doum Palm Tree (GW)", ObjectCategory::Foliage, 1, 9409},
    {7207, "Desert Flowers (GW)", ObjectCategory::Foliage, 1, 9414},
    {7400, "Sea Anemone (KX)", ObjectCategory::Foliage, 4, 9413},
    {7401, "Barnacles (KX)", ObjectCategory::Foliage, 4, 9413},
    {7402, "Beach Grass (KX)", ObjectCategory::Foliage, 1, 9413},
    {7403, "Brittle Sea Star (KX)", ObjectCategory::Foliage, 4, 9413},
    {7404, "Clam Bed (KX)", ObjectCategory::Foliage, 4, 9413},
    {7405, "Orange Cup Coral (KX)", ObjectCategory::Foliage, 4, 9413},
    {7406, "Divercate Tree Coral (KX)", ObjectCategory::Foliage, 4, 9413},
    {7407, "Feather Duster Worm (KX)", ObjectCategory::Foliage, 4, 9413},
    {7408, "Fire Coral (KX)", ObjectCategory::Foliage, 4, 9413},
    {7409, "Kelp (KX)", ObjectCategory::Foliage, 4, 9413},
    {7410, "Sea Lettuce (KX)", ObjectCategory::Foliage, 4, 9413},
    {7411, "Red Gorgonian (KX)", ObjectCategory::Foliage, 4, 9413},
    {7412, "Sargassum (KX)", ObjectCategory::Foliage, 4, 9413},
    {7413, "Sand Dollar (KX)", ObjectCategory::Foliage, 4, 9413},
    {7414, "Sea Cucumber (KX)", ObjectCategory::Foliage, 4, 9413},
    {7415, "Sea Star (KX)", ObjectCategory::Foliage, 4, 9413},
    {7416, "Seaweed (KX)", ObjectCategory::Foliage, 4, 9413},
    {7417, "Sea Grass (KX)", ObjectCategory::Foliage, 4, 9413},
    {7418, "Sea Sponge (KX)", ObjectCategory::Foliage, 4, 9413},
    {7419, "Stove Pipe Sponge (KX)", ObjectCategory::Foliage, 4, 9413},
    {7420, "Tube Worm (KX)", ObjectCategory::Foliage, 4, 9413},
    {7421, "Purple Sea Urchin (KX)", ObjectCategory::Foliage, 4, 9413},
    {7426, "Senegal Date Palm (JT)", ObjectCategory::Foliage, 4, 9400},
    {7427, "Fallen Rainforest Tree (JT)", ObjectCategory::Foliage, 40, 9405},
    {7429, "Rainforest Stump (JT)", ObjectCategory::Foliage, 16, 9405},
    {7430, "Bonsai (HB)", ObjectCategory::Foliage, 4, kNoHabitat},
    {7431, "Snowbell Tree (HB)", ObjectCategory::Foliage, 4, kNoHabitat},
    {7432, "Rafflesia (JT)", ObjectCategory::Foliage, 4, 9405},
    {7433, "Giant Ficus Tree (JT)", ObjectCategory::Foliage, 4, 9405},
    {7434, "Durian Tree (JT)", ObjectCategory::Foliage, 4, 9405},
    {7435, "Yucca Tree (JT)", ObjectCategory::Foliage, 4, 9409},
    {7436, "Agave Cactus (JT)", ObjectCategory::Foliage, 1, 9409},
    {8100, "Rock Cave", ObjectCategory::Shelter, 0, kNoHabitat},
    {8102, "Snowy Rock Cave", ObjectCategory::Shelter, 0, kNoHabitat},
    {8103, "Panda Rock Cave", ObjectCategory::Shelter, 0, kNoHabitat},
    {8104, "Small Lean-to", ObjectCategory::Shelter, 0, kNoHabitat},
    {8105, "Lean-to", ObjectCategory::Shelter, 0, kNoHabitat},
    {8106, "Large Lean-to", ObjectCategory::Shelter, 0, kNoHabitat},
    {8107, "Small Concrete Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8108, "Concrete Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8109, "Large Concrete Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8110, "Small Wood Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8111, "Wood Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8112, "Large Wood Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8113, "Small Stable", ObjectCategory::Shelter, 0, kNoHabitat},
    {8114, "Stable", ObjectCategory::Shelter, 0, kNoHabitat},
    {8115, "Large Stable", ObjectCategory::Shelter, 0, kNoHabitat},
    {8116, "Small Elephant Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8117, "Large Elephant Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8118, "Small Giraffe Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8119, "Large Giraffe Shelter", ObjectCategory::Shelter, 0, kNoHabitat},
    {8120, "Small Burrow", ObjectCategory::Shelter, 0, kNoHabitat},
    {8121, "Burrow", ObjectCategory::Shelter, 0, kNoHabitat},
    {8122, "Large Burrow", ObjectCategory::Shelter, 0, kNoHabitat},
    {8128, "Dinosaur Cave (RV)", ObjectCategory::Shelter, 0, kNoHabitat},
    {8129, "Dinosaur Burrow (RV)", ObjectCategory::Shelter, 0, kNoHabitat},
    {8130, "Ice Age Cave (RV)", ObjectCategory::Shelter, 0, kNoHabitat},
    {8135, "Seafloor Cave (KX)", ObjectCategory::Shelter, 0, kNoHabitat},
    {8136, "Sunken Ship (KX)", ObjectCategory::Shelter, 0, kNoHabitat},
    {8137, "Sunken Log (KX)", ObjectCategory::OtherItem, 0, kNoHabitat},
    {9200, "Large Rock", ObjectCategory::Rock, 4, 9411},
    {9201, "Large Rock 2", ObjectCategory::Rock, 4, 9411},
    {9202, "Large Rock 3", ObjectCategory::Rock, 4, kNoHabitat},
    {9203, "Large Rock 4", ObjectCategory::Rock, 4, kNoHabitat},
    {9204, "Large Rock 5", ObjectCategory::Rock, 4, kNoHabitat},
    {9205, "Small Rock - Medium", ObjectCategory::Rock, 1, 9411},
    {9206, "Small Rock - Small", ObjectCategory::Rock, 1, 9411},
    {9207, "Small Rock", ObjectCategory::Rock, 4, kNoHabitat},
    {9208, "Small Rock", ObjectCategory::Rock, 4, kNoHabitat},
    {9209, "Small Rock", ObjectCategory::Rock, 4, kNoHabitat},
    {9210, "Highland Rock", ObjectCategory::OtherItem, 0, kNoHabitat},
    {9211, "Snowy Rock", ObjectCategory::OtherItem, 0, kNoHabitat},
    {9213, "Waterfall Rock", ObjectCategory::OtherItem, 0, kNoHabitat},
    {9215, "Stone Ruins", ObjectCategory::Rock, 8, 9405},
    {9217, "Jungle Rock", ObjectCategory::OtherItem, 0, kNoHabitat},
    {9218, "Small Snowy Rock - Medium", ObjectCategory::Rock, 1, 9408},
    {9219, "Small Snowy Rock - Small", ObjectCategory::Rock, 1, 9408},
    {9220, "Large Snowy Rock - Medium", ObjectCategory::Rock, 4, 9408},
    {9221, "Large Snowy Rock - Large", ObjectCategory::Rock, 4, 9408},
    {9222, "Desert Rock", ObjectCategory::Rock, 24, 9409},
    {9223, "Deciduous Forest Rock", ObjectCategory::Rock, 24, 9402},
    {9224, "Rock Formation", ObjectCategory::Rock, 24, 9407},
    {9225, "Coniferous Forest Rock", ObjectCategory::Rock, 24, 9403},
    {9226, "Rainforest Rock", ObjectCategory::Rock, 24, 9405},
    {9230, "Medium Desert Rock (RV)", ObjectCategory::Rock, 4, 9409},
    {9231, "Medium Highland Rock (RV)", ObjectCategory::Rock, 4, 9407},
    {9232, "Medium Savannah Rock (RV)", ObjectCategory::Rock, 4, 9400},
    {9233, "Medium Aquatic Rock (RV)", ObjectCategory::Rock, 4, 9413},
    {9234, "Medium Coniferous Rock (RV)", ObjectCategory::Rock, 4, 9403},
    {9235, "Small Ocean Floor Rock (KX)", ObjectCategory::Rock, 1, 9413},
    {9236, "Medium Ocean Floor Rock (KX)", ObjectCategory::Rock, 16, 9413},
    {9237, "Large Ocean Floor Rock (KX)", ObjectCategory::Rock, 16, 9413},
    {9238, "Medium Coral Formation (KX)", ObjectCategory::Rock, 4, 9413},
    {9239, "Large Coral Formation (KX)", ObjectCategory::Rock, 24, 9413},
    {9240, "Iceberg (KX)", ObjectCategory::Rock, 64, 9413},
    {9241, "Isle Rock (KX)", ObjectCategory::Rock, 64, 9413},
    {9243, "Termite Mound (JT)", ObjectCategory::Rock, 16, 9400},
    {9244, "Mossy Rainforest Rock (JT)", ObjectCategory::Rock, 4, 9405},
    {9246, "Limestone Rock (JT)", ObjectCategory::Rock, 4, 9405},
    {9247, "Small Desert Rock (JT)", ObjectCategory::Rock, 4, 9409},
}};

// Serves the static_asserts below, so it runs in the compiler; std::count_if can be part of a
// constant expression since C++20.
constexpr std::size_t countCategory(ObjectCategory category) {
  return static_cast<std::size_t>(std::count_if(kCatalog.begin(), kCatalog.end(),
                                                [category](const CatalogEntry& e) { return e.category == category; }));
}

// Checks the order by searching for a neighbouring pair that breaks it and finding none.
// Neighbours are enough: if each id is below the next, the first is below all the others and no id
// can occur twice.
constexpr bool idsStrictlyAscend() {
  return std::adjacent_find(kCatalog.begin(), kCatalog.end(), [](const CatalogEntry& a, const CatalogEntry& b) {
           // Greater or equal, so that a repeated id is caught as well as a falling one: 7000 then
           // 7001 passes, while 7001 then 7001 or 7004 then 7001 does not.
           return a.id >= b.id;
         }) == kCatalog.end();
}

// Stops at the first row that breaks a rule. objectScore relies on the footprint and habitat rules
// without testing them again, so loosening one here means changing that function too.
constexpr bool entriesAreWellFormed() {
  for (const CatalogEntry& e : kCatalog) {
    // A name has 1 to 30 characters. "Sea Otter Basketball Hoop (KX)" has exactly 30 and passes;
    // one more letter would fail the build.
    if (e.name.empty() || e.name.size() > kMaxObjectNameLength) return false;
    const bool scored = e.category == ObjectCategory::Foliage || e.category == ObjectCategory::Rock;
    // Comparing the two bools catches errors in both directions: a rock with footprint 0, which
    // would make objectScore divide by zero, and a shelter with footprint 4. A rock with a
    // negative footprint fails too.
    if (scored != (e.footprint > 0)) return false;
    // The value for no habitat has to be let through first, since 0 lies outside 9400 to 9414. Any
    // other number must be in that range, because objectScore turns the habitat id into an array
    // index without a check of its own, and it must belong to a foliage or rock row, the ones
    // whose habitat is read.
    if (e.habitatId != kNoHabitat && (e.habitatId < 9400 || e.habitatId > 9414 || !scored)) return false;
  }
  return true;
}

// The four counts add up to kCatalogSize: 114 + 36 + 27 + 32 = 209. A new row therefore needs both
// its category's count and kCatalogSize raised, and a row moved to another category upsets two of
// the counts at once.
static_assert(countCategory(ObjectCategory::Foliage) == 114);
static_assert(countCategory(ObjectCategory::Rock) == 36);
static_assert(countCategory(ObjectCategory::Shelter) == 27);
static_assert(countCategory(ObjectCategory::OtherItem) == 32);
// The slot table below is built on order and uniqueness: of two rows with the same id, the later
// would overwrite the slot of the earlier. This assert also catches a kCatalogSize left too high,
// because the unfilled places at the end would get id 0, which does not come after 9247.
static_assert(idsStrictlyAscend(), "ids must be unique and sorted");
static_assert(entriesAreWellFormed());

// Every liked object of a file is looked up, so a lookup is one step: a slot
// for each id from the first to the last, 3 KB, holding the entry's index
// plus one, or kNoSlot where no entry has that id.
constexpr std::int32_t kFirstId = kCatalog.front().id;
// The first and last rows hold the lowest and highest ids only because the table ascends. At
// present the range is 6062 to 9247.
constexpr std::int32_t kLastId = kCatalog.back().id;
// Zero marks a gap because a zero-filled array then starts out as nothing but gaps. This is why a
// slot stores the index plus one: the plain index of the first row would be 0 as well.
constexpr std::uint8_t kNoSlot = 0;
// The largest number stored equals kCatalogSize, now 209. Past 255 the cast to one byte would drop
// the high bits and a slot would lead to the wrong row, so a larger catalogue needs a wider slot
// type, in lookupCatalog too.
static_assert(kCatalogSize < 255, "a slot holds an index plus one in one byte");

// The lambda is called on the spot and its result is a constexpr value, so the table is finished
// before the program starts, and an index outside the array would be a compile error instead of a
// stray write.
constexpr auto kSlotOfId = [] {
  // Both ends of the range count, hence the plus one: 9247 - 6062 + 1 = 3186 slots. The empty
  // braces set them all to 0, which is kNoSlot.
  std::array<std::uint8_t, kLastId - kFirstId + 1> slots{};
  for (std::size_t i = 0; i < kCatalog.size(); ++i) {
    // For example, "Poo" (id 6062, index 0) puts 1 in slot 0, and "Swinging Log" (id 6100, index
    // 1) puts 2 in slot 38. Slots 1 to 37 keep their 0, as no row has an id from 6063 to 6099.
    slots[static_cast<std::size_t>(kCatalog[i].id - kFirstId)] = static_cast<std::uint8_t>(i + 1);
  }
  return slots;
}();

}  // namespace

std::string_view terrainName(std::int32_t index) {
  // The limit is cast to a signed type so that a negative index is compared as a negative number.
  // The test has to come before the array access, which promises no range check: 16 goes on to
  // "Trampled", while 17 and -1 stop here.
  if (index < 0 || index >= static_cast<std::int32_t>(kTerrainCount)) return "?";
  return kTerrainNames[static_cast<std::size_t>(index)];
}

// The pointer leads into the constant table: it stays valid for the whole run, must not be
// deleted, and is the same for every call with the same id.
const CatalogEntry* lookupCatalog(std::int32_t id) {
  // Has to come before the subtraction. It keeps the offset between 0 and 3185, inside the slot
  // table, and keeps an extreme id such as the lowest 32-bit number from overflowing when kFirstId
  // is taken away.
  if (id < kFirstId || id > kLastId) return nullptr;
  const std::uint8_t slot = kSlotOfId[static_cast<std::size_t>(id - kFirstId)];
  // Undoes the plus one, after the gap has been ruled out so that the index cannot become -1. Id
  // 6100 gives offset 38, slot value 2 and so kCatalog[1], "Swinging Log"; id 6063 gives offset 1,
  // slot value 0 and so nullptr.
  return slot == kNoSlot ? nullptr : &kCatalog[slot - 1];
}

// The span views the table itself and copies nothing, so its elements have the same addresses that
// lookupCatalog returns.
std::span<const CatalogEntry> catalogEntries() { return kCatalog; }
