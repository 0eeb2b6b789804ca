#include "base/check_record.h"

void setFirstPassDefaults(CheckRecord& record) {
  record.identity = IdentitySettings{};
  // An absent maximum count reads as one animal; an empty one stays empty.
  record.identity.numberAnimalsMax.assign("1");
  record.structure = FileStructure{};
  record.pairs.pairPending = false;
  record.firstLines = FirstPassLines{};
}

void setSecondPassDefaults(CheckRecord& record) {
  record.behavior = BehaviorSettings{};
  record.behavior.happyReproduceThreshold.assign("0");
  record.behavior.offspring.assign("0");
  record.behavior.reproductionChance.assign("0");

  record.pairs = PairState{};
  record.secondLines = SecondPassLines{};

  record.terrain = TerrainTally{};
  record.terrain.unallocatedSquares = record.exhibit.exhibitSquares;

  record.objects = ObjectTally{};
  record.objects.bestPlantName.assign("?");
  record.objects.bestSingleSquarePlantName.assign("?");
  record.objects.bestRockName.assign("?");
  record.objects.bestSmallRockName.assign("?");

  record.items = ItemTally{};
  record.items.preferredShelterName.assign("?");
}
