/*
 * Turns the finished record and the exhibit plan into the report's closing sentences. Settings,
 * shelter and liked lists are read from the record, while the terrain, plant, rock and elevation
 * figures come from the plan, so no square or plant count is worked out here. Each helper writes
 * one part and decides for itself whether it has anything to say. Fixed-size lines are built first
 * where several pieces must join, then handed to the output or the list wrapper.
 */
#include "report/summary.h"

#include <string_view>

#include "report/exhibit_plan.h"
#include "report/wrapped_list.h"

namespace {

// At most 68 characters are ever put in: all three sentences.
using AbilitiesLine = FixedText<79>;
// A count of up to 11 characters, a blank, a terrain name, ", " and the composition.
using TerrainLine = FixedText<11 + 1 + 16 + 2 + ListText::kMaxLength>;

// A value that is not a number reads as 0 and so passes as in range. The warning quotes the
// setting's own text, not the number read from it.
void printFoodTypeLine(const CheckRecord& r, CheckOutput& out) {
  const SettingText& food = r.behavior.keeperFoodType;
  if (food.empty()) return;
  const int type = numberOf(food);
  if (type >= 0 && type <= 5) return;
  out.format("Cannot be used in original Wildhold: cKeeperFoodType (%s) is not 0 to 5.\n", food.c_str());
}

// Only zero counts as not breeding, so -1 for both settings still prints the threshold. The
// threshold is printed as text: one emptied in the file gives "breeding: ." rather than a 0.
void printBreedingLine(const CheckRecord& r, CheckOutput& out) {
  const BehaviorSettings& b = r.behavior;
  if (numberOf(b.offspring) != 0 && numberOf(b.reproductionChance) != 0) {
    out.format("Minimum happiness needed for chance of breeding: %s.\n", b.happyReproduceThreshold.c_str());
  } else {
    out.line("This animal does not breed.");
  }
}

void printListWithHeading(const char* heading, std::string_view list, CheckOutput& out) {
  if (list.empty()) return;
  out.line(heading);
  printWrappedList(list, out);
}

// The sentences join on one line. After another sentence the cliff one reads
// "cliff", without the s: modders compare the report as it has always read.
AbilitiesLine abilitiesLineOf(const BehaviorSettings& b) {
  AbilitiesLine line;
  if (b.isJumper) line.assign("Animal can jump.");
  if (b.isClimber) line.append(line.empty() ? "Animal can climb objects." : "  Animal can climb objects.");
  // A jumper that also climbs cliffs gives "Animal can jump.  Animal can climb cliff.", with two
  // blanks between the sentences.
  if (b.climbsCliffs) line.append(line.empty() ? "Animal can climb cliffs." : "  Animal can climb cliff.");
  return line;
}

void printCountsLine(const CheckRecord& r, CheckOutput& out) {
  const IdentitySettings& id = r.identity;
  out.format("Number of animals allowed per exhibit: %s-%s with %s squares each.\n", id.numberAnimalsMin.c_str(),
             id.numberAnimalsMax.c_str(), id.animalDensity.c_str());
}

void printExhibitLine(const ExhibitPlan& plan, CheckOutput& out) {
  out.format("A suitable exhibit for %d of this animal has %d %s\n", plan.animals, plan.squares,
             "squares containing terrain of:");
}

// The precision of "%.*s" must be an int. Names are views that need not end in a NUL, so each is
// printed with its length.
int lengthOf(std::string_view name) { return static_cast<int>(name.size()); }

// The plan's terrains joined by ", ", as the command line has always shown them.
TerrainLine terrainLineOf(const ExhibitPlan& plan) {
  TerrainLine line;
  for (std::size_t i = 0; i < plan.terrainCount; ++i) {
    const PlannedTerrain& terrain = plan.terrains[i];
    // The first entry may have an empty name, which leaves its count and a blank, and its count
    // may be negative.
    line.appendFormat(i == 0 ? "%d %.*s" : ", %d %.*s", terrain.squares, lengthOf(terrain.name), terrain.name.data());
  }
  return line;
}

void printPlantLine(const PlantPlan& plants, CheckOutput& out) {
  const int nameLength = lengthOf(plants.name);
  switch (plants.form) {
    case PlantForm::None:
      out.line("using no foliage");
      return;
    case PlantForm::FilledSquares:
      out.format("using %d grid squares filled with 4 %.*s most liked plant\n", plants.count, nameLength,
                 plants.name.data());
      return;
    case PlantForm::Plants:
      out.format("using %d %.*s most liked plant\n", plants.count, nameLength, plants.name.data());
  }
}

// A count of 0 still prints: 50 squares at preference 1 with a footprint of 64 give 200 / 64 = 3,
// which rounds to 0 percent-reduced rocks, yet the form stays OneKind.
void printRockLine(const RockPlan& rocks, CheckOutput& out) {
  const int nameLength = lengthOf(rocks.name);
  switch (rocks.form) {
    case RockForm::None:
      out.line("and using no rocks.");
      return;
    case RockForm::OneKind:
      out.format("and using %d %.*s most liked rock.\n", rocks.count, nameLength, rocks.name.data());
      return;
    case RockForm::LargeAndSmall:
      out.format("and using %d %.*s and %d %.*s most liked rock.\n", rocks.count, nameLength, rocks.name.data(),
                 rocks.smallCount, lengthOf(rocks.smallName), rocks.smallName.data());
  }
}

void printElevationLine(const ExhibitPlan& plan, CheckOutput& out) {
  // Tests the flag, not the count: 20 squares at preference 1 round to 0 elevated squares, and the
  // line is still printed.
  if (!plan.elevationShown) return;
  out.format("Of the %d squares, %d nonadjacent squares should be elevated.\n", plan.squares, plan.elevatedSquares);
}

void printShelterLine(const CheckRecord& r, CheckOutput& out) {
  // Only the unchanged "?" means none; a name that merely begins with '?' is shown.
  if (r.items.preferredShelterName == "?") return;
  out.format("Preferred shelter: %s.\n", r.items.preferredShelterName.c_str());
}

}  // namespace

// The plan must come from this same record, unchanged since, because its names are views into it.
void printSummary(const CheckRecord& record, const ExhibitPlan& plan, CheckOutput& out) {
  printFoodTypeLine(record, out);
  printBreedingLine(record, out);
  printListWithHeading("Liked foliage:", record.objects.likedFoliageList.view(), out);
  printListWithHeading("Liked rock:", record.objects.likedRockList.view(), out);
  const AbilitiesLine abilities = abilitiesLineOf(record.behavior);
  if (!abilities.empty()) out.line(abilities.c_str());
  printCountsLine(record, out);
  // The exhibit's lines come from its plan, which the page draws as well.
  printExhibitLine(plan, out);
  // The temporary line lives until this statement ends, so its view is good for the call but must
  // not be kept in a variable.
  printWrappedList(terrainLineOf(plan).view(), out);
  // The plant line has no full stop because the rock line, starting with "and", finishes its
  // sentence; the two must stay together.
  printPlantLine(plan.plants, out);
  printRockLine(plan.rocks, out);
  printElevationLine(plan, out);
  printShelterLine(record, out);
  printListWithHeading("Other liked items:", record.items.otherItemsList.view(), out);
}
