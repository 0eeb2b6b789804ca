#include "report/exhibit_plan.h"

#include "base/wrapping_int.h"

namespace {

// The digits of a composition entry's count. The tally writes counts of 0
// to 32767 only, by "%d", so the number read is the number written.
std::int32_t countOf(std::string_view digits) {
  std::int32_t n = 0;
  for (const char c : digits) n = wrapAdd(wrapMul(n, 10), c - '0');
  return n;
}

// The composition holds "count name" entries joined by ", ", as the terrain
// tally writes them; no terrain name holds a comma, so each ", " ends an
// entry, and the first blank of an entry ends its count.
void addComposition(ExhibitPlan& plan, std::string_view text) {
  while (!text.empty() && plan.terrainCount < plan.terrains.size()) {
    const std::size_t end = text.find(", ");
    const std::string_view entry = sliceOf(text, 0, end);
    const std::size_t blank = entry.find(' ');
    const std::string_view name = blank == std::string_view::npos ? std::string_view{} : sliceOf(entry, blank + 1);
    plan.terrains[plan.terrainCount++] = {countOf(sliceOf(entry, 0, blank)), name};
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 2);
  }
}

void planTerrains(ExhibitPlan& plan, const TerrainTally& t) {
  plan.terrainLiked = t.bestTerrainValue != 0;
  // The most liked terrain comes first, with the squares the others left.
  plan.terrains[0] = {t.unallocatedSquares, t.bestTerrainName.view()};
  plan.terrainCount = 1;
  addComposition(plan, t.terrainComposition.view());
}

PlantPlan planPlants(const CheckRecord& r) {
  const ObjectTally& o = r.objects;
  const std::int32_t treePref = r.behavior.treePref;
  if (o.bestPlantScore <= 0 || treePref <= 0) return {};
  const std::int32_t count = roundPercent(wrapMul(r.exhibit.exhibitSquares, treePref));
  const PlantForm form = o.bestPlantName == o.bestSingleSquarePlantName ? PlantForm::FilledSquares : PlantForm::Plants;
  return {form, count, o.bestPlantName.view()};
}

// Rocks are reckoned in quarter squares, the unit of their footprints.
RockPlan planRocks(const CheckRecord& r) {
  const ObjectTally& o = r.objects;
  const std::int32_t rockPref = r.behavior.rockPref;
  if (o.bestRockScore <= 0 || rockPref <= 0) return {};
  const std::int32_t rockUnits = wrapMul(wrapMul(r.exhibit.exhibitSquares, rockPref), 4);
  const std::int32_t smallCount = roundPercent(rockUnits);
  const std::string_view bestName = o.bestRockName.view();
  const std::int32_t footprint = o.bestRockFootprint;
  if (o.bestRockName == o.bestSmallRockName) return {RockForm::OneKind, smallCount, bestName, footprint, 0, {}};
  if (o.bestSmallRockScore > 0) {
    // Large rocks first; small rocks fill what a large one would overshoot.
    const std::int32_t largeCount = smallCount / footprint;
    const std::int32_t remainder = smallCount - largeCount * footprint;
    if (remainder > 0) {
      return {RockForm::LargeAndSmall, largeCount, bestName, footprint, remainder, o.bestSmallRockName.view()};
    }
    return {RockForm::OneKind, largeCount, bestName, footprint, 0, {}};
  }
  return {RockForm::OneKind, roundPercent(rockUnits / footprint), bestName, footprint, 0, {}};
}

}  // namespace

ExhibitPlan computeExhibitPlan(const CheckRecord& record) {
  ExhibitPlan plan;
  plan.animals = record.exhibit.exhibitAnimals;
  plan.squares = record.exhibit.exhibitSquares;
  planTerrains(plan, record.terrain);
  plan.plants = planPlants(record);
  plan.rocks = planRocks(record);
  const std::int32_t elevationPref = record.behavior.elevationPref;
  plan.elevationShown = elevationPref != 0;
  if (plan.elevationShown) plan.elevatedSquares = roundQuarterPercent(wrapMul(plan.squares, elevationPref));
  return plan;
}
