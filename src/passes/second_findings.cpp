#include "passes/second_findings.h"

#include "base/output.h"

namespace {

void checkLcidSection(const CheckRecord& r, std::FILE* out) {
  const SettingText& lcid = r.identity.lcid;
  if (!lcid.empty() && !r.behavior.hasLcidSection) {
    std::fprintf(out, "***** Error: LCID is set to %s but [%s] section does not exist.\n", lcid.c_str(), lcid.c_str());
  }
}

void checkKeeperFood(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.keeperFoodType.empty()) {
    printLine(out, "*** Warning: cKeeperFoodType has no number setting in an Integers section.");
  }
}

void checkFastRate(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.fastRate.empty()) printLine(out, "*** Warning: cFastRate has no setting.");
}

// The rates must not rise from fast to medium to slow; an empty rate skips
// the comparison, and the comparison is strict.
void checkMediumRate(const CheckRecord& r, std::FILE* out) {
  const BehaviorSettings& b = r.behavior;
  if (b.mediumRate.empty()) {
    printLine(out, "*** Warning: cMediumRate has no setting.");
  } else if (!b.fastRate.empty() && numberOf(b.mediumRate) > numberOf(b.fastRate)) {
    printLine(out, "*** Warning: cMediumRate setting is greater than cFastRate setting.");
  }
}

void checkSlowRate(const CheckRecord& r, std::FILE* out) {
  const BehaviorSettings& b = r.behavior;
  if (b.slowRate.empty()) {
    printLine(out, "*** Warning: cSlowRate has no setting.");
  } else if (!b.mediumRate.empty() && numberOf(b.slowRate) > numberOf(b.mediumRate)) {
    printLine(out, "*** Warning: cSlowRate setting is greater than cMediumRate setting.");
  }
}

void checkTerrainSum(const CheckRecord& r, std::FILE* out) {
  if (r.terrain.terrainSum != 100) printLine(out, "*** Warning: Terrain sum does not equal 100.");
}

void checkLikedTerrain(const CheckRecord& r, std::FILE* out) {
  if (r.terrain.bestTerrainValue <= 0) printLine(out, "*** Warning: There is no liked terrain.");
}

void checkFoliage(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.treePref > 0 && r.objects.bestPlantScore <= 0) {
    printLine(out, "*** Warning: Animal needs foliage but there is no liked foliage.");
  }
}

void checkRocks(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.rockPref > 0 && r.objects.bestRockScore <= 0) {
    printLine(out, "*** Warning: Animal needs rocks but there is no liked rock.");
  }
}

void checkIdentitySum(const CheckRecord& r, std::FILE* out) {
  // Each term comes from at most 8 characters, so the sum stays in range.
  const PairState& p = r.pairs;
  if (p.familyPairValue + p.genusPairValue + p.typePairValue + p.nameIdPairValue < 0) {
    printLine(out, "*** Warning: Sum of family, genus, and animal id/type values are < 0.");
  }
}

void checkPrefIcon(const CheckRecord& r, std::FILE* out) {
  if (r.identity.prefIconId.empty()) {
    printLine(out, "*** Warning: cPrefIconID has no setting.");
  } else if (!r.pairs.prefIconListed) {
    std::fprintf(out, "*** Warning: cPrefIconID %s is not in [cSuitableObjects] with value > 0.\n",
                 r.identity.prefIconId.c_str());
  }
}

void checkMarkers(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.hasUndefined) printLine(out, "*** Warning: uca/ai file contains the word 'Undefined'.");
  if (r.behavior.hasFPlay) printLine(out, "*** Warning: uca/ai file contains 'fPlay()'.");
  if (r.behavior.hasDuplicateBehaviorLines) printLine(out, "*** Warning: BehaviorSet sections contain duplicate lines.");
}

using Finding = void (*)(const CheckRecord&, std::FILE*);

constexpr Finding kSecondPassFindings[] = {
    checkLcidSection, checkKeeperFood, checkFastRate, checkMediumRate, checkSlowRate, checkTerrainSum,
    checkLikedTerrain, checkFoliage, checkRocks, checkIdentitySum, checkPrefIcon, checkMarkers,
};

}  // namespace

void reportSecondPassFindings(const CheckRecord& record, std::FILE* out) {
  for (Finding finding : kSecondPassFindings) finding(record, out);
}
