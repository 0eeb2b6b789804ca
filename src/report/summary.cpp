#include "report/summary.h"

#include "base/output.h"
#include "base/wrapping_int.h"
#include "report/wrapped_list.h"

namespace {

void printFoodTypeLine(const CheckRecord& r, std::FILE* out) {
  const SettingText& food = r.behavior.keeperFoodType;
  if (food.empty()) return;
  const int type = numberOf(food);
  if (type >= 0 && type <= 5) return;
  std::fprintf(out, "Cannot be used in original Wildhold: cKeeperFoodType (%s) is not 0 to 5.\n", food.c_str());
}

void printBreedingLine(const CheckRecord& r, std::FILE* out) {
  const BehaviorSettings& b = r.behavior;
  if (numberOf(b.offspring) != 0 && numberOf(b.reproductionChance) != 0) {
    std::fprintf(out, "Minimum happiness needed for chance of breeding: %s.\n", b.happyReproduceThreshold.c_str());
  } else {
    printLine(out, "This animal does not breed.");
  }
}

void printListWithHeading(const char* heading, std::string_view list, std::FILE* out) {
  if (list.empty()) return;
  printLine(out, heading);
  printWrappedList(list, out);
}

// The sentences join on one line. After another sentence the cliff one reads
// "cliff", without the s: modders compare the report as it has always read.
void buildAbilitiesLine(CheckRecord& r) {
  FixedText<79>& line = r.report.abilitiesLine;
  line.clear();
  if (r.behavior.isJumper) line.assign("Animal can jump.");
  if (r.behavior.isClimber) line.append(line.empty() ? "Animal can climb objects." : "  Animal can climb objects.");
  if (r.behavior.climbsCliffs) line.append(line.empty() ? "Animal can climb cliffs." : "  Animal can climb cliff.");
}

void printExhibitLines(const CheckRecord& r, std::FILE* out) {
  const IdentitySettings& id = r.identity;
  std::fprintf(out, "Number of animals allowed per exhibit: %s-%s with %s squares each.\n", id.numberAnimalsMin.c_str(),
               id.numberAnimalsMax.c_str(), id.animalDensity.c_str());
  std::fprintf(out, "A suitable exhibit for %d of this animal has %d %s\n", r.exhibit.exhibitAnimals,
               r.exhibit.exhibitSquares, "squares containing terrain of:");
}

// The most liked terrain comes first, with the squares the others left.
void buildTerrainLine(CheckRecord& r) {
  const TerrainTally& t = r.terrain;
  auto& line = r.report.terrainLine;
  line.clear();
  line.appendFormat("%d %s", t.unallocatedSquares, t.bestTerrainName.c_str());
  if (!t.terrainComposition.empty()) line.appendFormat(", %s", t.terrainComposition.c_str());
}

void printPlantLine(const CheckRecord& r, std::FILE* out) {
  const ObjectTally& o = r.objects;
  const std::int32_t treePref = r.behavior.treePref;
  if (o.bestPlantScore <= 0 || treePref <= 0) {
    printLine(out, "using no foliage");
    return;
  }
  const std::int32_t plantCount = roundPercent(wrapMul(r.exhibit.exhibitSquares, treePref));
  if (o.bestPlantName == o.bestSingleSquarePlantName) {
    std::fprintf(out, "using %d grid squares filled with 4 %s most liked plant\n", plantCount, o.bestPlantName.c_str());
  } else {
    std::fprintf(out, "using %d %s most liked plant\n", plantCount, o.bestPlantName.c_str());
  }
}

// Rocks are reckoned in quarter squares, the unit of their footprints.
void printRockLine(const CheckRecord& r, std::FILE* out) {
  const ObjectTally& o = r.objects;
  const std::int32_t rockPref = r.behavior.rockPref;
  if (o.bestRockScore <= 0 || rockPref <= 0) {
    printLine(out, "and using no rocks.");
    return;
  }
  const std::int32_t rockUnits = wrapMul(wrapMul(r.exhibit.exhibitSquares, rockPref), 4);
  const std::int32_t smallCount = roundPercent(rockUnits);
  const char* bestName = o.bestRockName.c_str();
  if (o.bestRockName == o.bestSmallRockName) {
    std::fprintf(out, "and using %d %s most liked rock.\n", smallCount, bestName);
    return;
  }
  const std::int32_t footprint = o.bestRockFootprint;
  if (o.bestSmallRockScore > 0) {
    // Large rocks first; small rocks fill what a large one would overshoot.
    const std::int32_t largeCount = smallCount / footprint;
    const std::int32_t remainder = smallCount - largeCount * footprint;
    if (remainder > 0) {
      std::fprintf(out, "and using %d %s and %d %s most liked rock.\n", largeCount, bestName, remainder,
                   o.bestSmallRockName.c_str());
    } else {
      std::fprintf(out, "and using %d %s most liked rock.\n", largeCount, bestName);
    }
    return;
  }
  std::fprintf(out, "and using %d %s most liked rock.\n", roundPercent(rockUnits / footprint), bestName);
}

void printElevationLine(const CheckRecord& r, std::FILE* out) {
  const std::int32_t elevationPref = r.behavior.elevationPref;
  if (elevationPref == 0) return;
  const std::int32_t squares = r.exhibit.exhibitSquares;
  const std::int32_t elevated = (wrapMul(squares, elevationPref) / 40 + 5) / 10;
  std::fprintf(out, "Of the %d squares, %d nonadjacent squares should be elevated.\n", squares, elevated);
}

void printShelterLine(const CheckRecord& r, std::FILE* out) {
  // Only the unchanged "?" means none; a name that merely begins with '?' is shown.
  if (r.items.preferredShelterName == "?") return;
  std::fprintf(out, "Preferred shelter: %s.\n", r.items.preferredShelterName.c_str());
}

}  // namespace

void printSummary(CheckRecord& record, std::FILE* out) {
  printFoodTypeLine(record, out);
  printBreedingLine(record, out);
  printListWithHeading("Liked foliage:", record.objects.likedFoliageList.view(), out);
  printListWithHeading("Liked rock:", record.objects.likedRockList.view(), out);
  buildAbilitiesLine(record);
  if (!record.report.abilitiesLine.empty()) printLine(out, record.report.abilitiesLine.c_str());
  printExhibitLines(record, out);
  buildTerrainLine(record);
  printWrappedList(record.report.terrainLine.view(), out);
  printPlantLine(record, out);
  printRockLine(record, out);
  printElevationLine(record, out);
  printShelterLine(record, out);
  printListWithHeading("Other liked items:", record.items.otherItemsList.view(), out);
}
