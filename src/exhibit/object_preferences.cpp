/*
 * Takes one liked object at a time and files it in the record under its category. Foliage and
 * rocks are first given a score; those above 0 are offered to a list of names and compete for two
 * bests, one overall and one among objects of a single square. Shelters and other items are handed
 * on. The order of calls matters, since most ties go to the earlier object, and the habitat values
 * must be in the record before the first call.
 */
#include "exhibit/object_preferences.h"

#include "base/wrapping_int.h"
#include "exhibit/shelter_items.h"

namespace {

constexpr std::int32_t kSingleSquare = 1;

void tallyFoliage(CheckRecord& r, const CatalogEntry& entry, std::int32_t score) {
  ObjectTally& t = r.objects;
  appendListName(t.likedFoliageList, entry.name);
  // Strictly greater: between plants of equal score the first stays.
  if (score > t.bestPlantScore) {
    t.bestPlantName.assign(entry.name);
    t.bestPlantScore = score;
    // A new overall best also beats the earlier single-square plants, so it takes that place
    // without a second comparison.
    if (entry.footprint == kSingleSquare) {
      t.bestSingleSquarePlantName.assign(entry.name);
      t.bestSingleSquarePlantScore = score;
    }
  } else if (entry.footprint == kSingleSquare && score > t.bestSingleSquarePlantScore) {
    t.bestSingleSquarePlantName.assign(entry.name);
    t.bestSingleSquarePlantScore = score;
  }
}

bool isSmallVariant(std::string_view name) {
  return name == "Small Rock - Small" || name == "Small Snowy Rock - Small";
}
bool isMediumVariant(std::string_view name) {
  return name == "Small Rock - Medium" || name == "Small Snowy Rock - Medium";
}

// The first of equal scores keeps its place, except that a "- Small" variant
// of the two small rocks displaces a "- Medium" one, whichever came first.
bool beatsRock(std::int32_t score, std::string_view name, std::int32_t bestScore, const NameText& bestName) {
  if (score > bestScore) return true;
  return score == bestScore && isSmallVariant(name) && isMediumVariant(bestName.view());
}

void tallyRock(CheckRecord& r, const CatalogEntry& entry, std::int32_t score) {
  ObjectTally& t = r.objects;
  appendListName(t.likedRockList, entry.name);
  if (beatsRock(score, entry.name, t.bestRockScore, t.bestRockName)) {
    t.bestRockName.assign(entry.name);
    t.bestRockScore = score;
    t.bestRockFootprint = entry.footprint;
    if (entry.footprint == kSingleSquare) {
      t.bestSmallRockName.assign(entry.name);
      t.bestSmallRockScore = score;
    }
    return;
  }
  // Matters for ties as well as lower scores: with "Large Rock 3" best at 1000 and "Small Rock -
  // Medium" the best small rock at 1000, a "Small Rock - Small" of 1000 loses the first comparison
  // but wins this one.
  if (entry.footprint == kSingleSquare && beatsRock(score, entry.name, t.bestSmallRockScore, t.bestSmallRockName)) {
    t.bestSmallRockName.assign(entry.name);
    t.bestSmallRockScore = score;
  }
}

}  // namespace

std::int32_t objectScore(const CatalogEntry& entry, std::int32_t value,
                         const std::array<std::int32_t, kHabitatCount>& habitatValues) {
  const std::int32_t bonus =
      entry.habitatId == kNoHabitat ? 0 : habitatValues[static_cast<std::size_t>(entry.habitatId - kFirstHabitatId)];
  // Multiplying before the whole-number division keeps two decimal places of the quotient: (50 +
  // 30) * 100 / 4 = 2000. The footprint must not be 0, so shelters and other items may not be
  // passed in.
  return wrapMul(wrapAdd(value, bonus), 100) / entry.footprint;
}

void tallyObject(CheckRecord& record, std::int32_t id, std::int32_t value) {
  const CatalogEntry* entry = lookupCatalog(id);
  if (entry == nullptr) return;
  switch (entry->category) {
    case ObjectCategory::Foliage:
    case ObjectCategory::Rock: {
      const std::int32_t score = objectScore(*entry, value, record.structure.habitatValues);
      // Only a positive score counts: the object is neither listed nor compared.
      if (score <= 0) return;
      if (entry->category == ObjectCategory::Foliage) {
        tallyFoliage(record, *entry, score);
      } else {
        tallyRock(record, *entry, score);
      }
      return;
    }
    case ObjectCategory::Shelter:
      tallyShelter(record, *entry, value);
      return;
    case ObjectCategory::OtherItem:
      tallyOtherItem(record, *entry);
      return;
  }
}
