/*
 * Judges the finished record of the second pass by running a fixed table of small checks, each of
 * which prints its findings and changes no setting. The checks rely on fields and flags filled in
 * while the file was read, so they must run after runSecondPass; before it, a section or icon
 * still to come would count as absent. Each finding carries the lines it rests on, either as line
 * numbers kept in the record or as kinds of evidence noted during the pass.
 */
#include "passes/second_findings.h"

#include "findings/finding_log.h"

namespace {

void report(const CheckRecord& r, std::FILE* out, FindingId id, const FindingLines& where = {}) {
  reportFinding(r.findings, out, id, {}, where);
}

// An animal without an LCID setting needs no such section. Otherwise the finding points at the
// setting, since the header it asks for has no line.
void checkLcidSection(const CheckRecord& r, std::FILE* out) {
  const SettingText& lcid = r.identity.lcid;
  if (!lcid.empty() && !r.behavior.hasLcidSection) {
    reportFinding(r.findings, out, FindingId::LcidSectionMissing, lcid.view(), {{r.firstLines.lcid}});
  }
}

// The pass keeps a food type only if it starts with a digit, so a file with just "cKeeperFoodType
// = x3" also counts as missing. The ignored lines serve as evidence.
void checkKeeperFood(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.keeperFoodType.empty()) {
    report(r, out, FindingId::MissingKeeperFood, {{}, {Evidence::IgnoredKeeperFood}});
  }
}

// Empty covers both a key that never came and one whose last line has no value: "cFastRate = 9"
// followed by "cFastRate =" is reported at the second line.
void checkFastRate(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.fastRate.empty()) report(r, out, FindingId::MissingFastRate, {{r.secondLines.fastRate}});
}

// The rates must not rise from fast to medium to slow; an empty rate skips
// the comparison, and the comparison is strict.
void checkMediumRate(const CheckRecord& r, std::FILE* out) {
  const BehaviorSettings& b = r.behavior;
  if (b.mediumRate.empty()) {
    report(r, out, FindingId::MissingMediumRate, {{r.secondLines.mediumRate}});
  } else if (!b.fastRate.empty() && numberOf(b.mediumRate) > numberOf(b.fastRate)) {
    report(r, out, FindingId::MediumRateAboveFastRate, {{r.secondLines.mediumRate, r.secondLines.fastRate}});
  }
}

// Slow is compared with medium only. When medium is empty, slow is not measured against fast
// instead.
void checkSlowRate(const CheckRecord& r, std::FILE* out) {
  const BehaviorSettings& b = r.behavior;
  if (b.slowRate.empty()) {
    report(r, out, FindingId::MissingSlowRate, {{r.secondLines.slowRate}});
  } else if (!b.mediumRate.empty() && numberOf(b.slowRate) > numberOf(b.mediumRate)) {
    report(r, out, FindingId::SlowRateAboveMediumRate, {{r.secondLines.slowRate, r.secondLines.mediumRate}});
  }
}

// The sum is made of the tallied pairs; with none, the sections are where
// they belong.
Evidence terrainEvidence(const CheckRecord& r) {
  return r.terrain.terrainSum != 0 ? Evidence::TalliedTerrain : Evidence::CompatibleTerrainHeader;
}

// The sum must be exactly 100, so a file with no tallied terrain, at 0, is reported here as well
// as by checkLikedTerrain.
void checkTerrainSum(const CheckRecord& r, std::FILE* out) {
  if (r.terrain.terrainSum != 100) report(r, out, FindingId::TerrainSumNot100, {{}, {terrainEvidence(r)}});
}

void checkLikedTerrain(const CheckRecord& r, std::FILE* out) {
  if (r.terrain.bestTerrainValue <= 0)
    report(r, out, FindingId::NoLikedTerrain, {{}, {Evidence::CompatibleTerrainHeader}});
}

// A preference of 0 asks for no foliage. Negative settings are stored as 0 by the pass and fall
// under the same rule.
void checkFoliage(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.treePref > 0 && r.objects.bestPlantScore <= 0) {
    report(r, out, FindingId::NoLikedFoliage, {{r.secondLines.treePref}, {Evidence::SuitableObjectsHeader}});
  }
}

void checkRocks(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.rockPref > 0 && r.objects.bestRockScore <= 0) {
    report(r, out, FindingId::NoLikedRock, {{r.secondLines.rockPref}, {Evidence::SuitableObjectsHeader}});
  }
}

// An identity without a pair adds 0, and values may cancel out: -7 and 7 give 0, which passes.
void checkIdentitySum(const CheckRecord& r, std::FILE* out) {
  // Each term comes from at most 8 characters, so the sum stays in range.
  const PairState& p = r.pairs;
  if (p.familyPairValue + p.genusPairValue + p.typePairValue + p.nameIdPairValue < 0) {
    const SecondPassLines& lines = r.secondLines;
    report(r, out, FindingId::IdentityValuesNegative,
           {{lines.familyPair, lines.genusPair, lines.typePair, lines.nameIdPair}});
  }
}

// At most one of the two findings is printed. An id counts as listed only through a pair in
// [cSuitableObjects] whose id has the same text and whose value is above 0.
void checkPrefIcon(const CheckRecord& r, std::FILE* out) {
  if (r.identity.prefIconId.empty()) {
    report(r, out, FindingId::MissingPrefIconId, {{r.firstLines.prefIconId}});
  } else if (!r.pairs.prefIconListed) {
    reportFinding(r.findings, out, FindingId::PrefIconNotLiked, r.identity.prefIconId.view(),
                  {{r.firstLines.prefIconId}, {Evidence::SuitableObjectsHeader}});
  }
}

void checkMarkers(const CheckRecord& r, std::FILE* out) {
  if (r.behavior.hasUndefined) report(r, out, FindingId::ContainsUndefined, {{}, {Evidence::UndefinedWord}});
  if (r.behavior.hasFPlay) report(r, out, FindingId::ContainsFPlay, {{}, {Evidence::FPlayValue}});
  if (r.behavior.hasDuplicateBehaviorLines) {
    report(r, out, FindingId::DuplicateBehaviorLines, {{}, {Evidence::DuplicateBehavior}});
  }
}

using Finding = void (*)(const CheckRecord&, std::FILE*);

// The order of the entries is the order of the printed findings. No check uses the result of
// another.
constexpr Finding kSecondPassFindings[] = {
    checkLcidSection,  checkKeeperFood, checkFastRate, checkMediumRate,  checkSlowRate, checkTerrainSum,
    checkLikedTerrain, checkFoliage,    checkRocks,    checkIdentitySum, checkPrefIcon, checkMarkers,
};

}  // namespace

void reportSecondPassFindings(const CheckRecord& record, std::FILE* out) {
  for (Finding finding : kSecondPassFindings) finding(record, out);
}
