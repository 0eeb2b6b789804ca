/*
 * Resets the parts of the record that each pass fills, leaving the findings log, run status and
 * exhibit size alone.
 */
#include "base/check_record.h"

void setFirstPassDefaults(CheckRecord& record) {
  record.identity = IdentitySettings{};
  record.structure = FileStructure{};
  record.pairs.pairPending = false;
  record.firstLines = FirstPassLines{};
}

void setSecondPassDefaults(CheckRecord& record) {
  record.behavior = BehaviorSettings{};
  record.pairs = PairState{};
  record.secondLines = SecondPassLines{};
  record.terrain = TerrainTally{};
  // The exhibit size must be set before this.
  record.terrain.unallocatedSquares = record.exhibit.exhibitSquares;
  record.objects = ObjectTally{};
  record.items = ItemTally{};
}
