/*
 * Runs a fixed list of checks over the finished record and reports what they find, without
 * changing the record. The checks rest on values and flags gathered by both passes, so both must
 * have run to the end. Each finding carries line numbers, kinds of evidence or both, to show where
 * it arose.
 */
#include "passes/second_findings.h"

#include "findings/check_output.h"

namespace {

void report(CheckOutput& out, FindingId id, const FindingLines& where = {}) { out.reportFinding(id, {}, where); }

void checkLcidSection(const CheckRecord& r, CheckOutput& out) {
  const SettingText& lcid = r.identity.lcid;
  // The header must match the setting as text: with LCID 1033, a header [1033] anywhere in the
  // file is enough.
  if (!lcid.empty() && !r.behavior.hasLcidSection) {
    out.reportFinding(FindingId::LcidSectionMissing, lcid.view(), {{r.firstLines.lcid}});
  }
}

void checkKeeperFood(const CheckRecord& r, CheckOutput& out) {
  // Only a value that begins with a digit was kept, so a file whose cKeeperFoodType lines all hold
  // words counts as having none, and those lines are the evidence.
  if (r.behavior.keeperFoodType.empty()) {
    report(out, FindingId::MissingKeeperFood, {{}, {Evidence::IgnoredKeeperFood}});
  }
}

void checkFastRate(const CheckRecord& r, CheckOutput& out) {
  // The last line of a rate decides, so an empty one after cFastRate = 50 is reported as missing.
  if (r.behavior.fastRate.empty()) report(out, FindingId::MissingFastRate, {{r.secondLines.fastRate}});
}

// The rates must not rise from fast to medium to slow; an empty rate skips
// the comparison, and the comparison is strict.
void checkMediumRate(const CheckRecord& r, CheckOutput& out) {
  const BehaviorSettings& b = r.behavior;
  if (b.mediumRate.empty()) {
    report(out, FindingId::MissingMediumRate, {{r.secondLines.mediumRate}});
  } else if (!b.fastRate.empty() && numberOf(b.mediumRate) > numberOf(b.fastRate)) {
    report(out, FindingId::MediumRateAboveFastRate, {{r.secondLines.mediumRate, r.secondLines.fastRate}});
  }
}

// Measured against the medium rate alone: with fast 10, medium empty and slow 90, the missing
// medium rate is reported but not the slow one.
void checkSlowRate(const CheckRecord& r, CheckOutput& out) {
  const BehaviorSettings& b = r.behavior;
  if (b.slowRate.empty()) {
    report(out, FindingId::MissingSlowRate, {{r.secondLines.slowRate}});
  } else if (!b.mediumRate.empty() && numberOf(b.slowRate) > numberOf(b.mediumRate)) {
    report(out, FindingId::SlowRateAboveMediumRate, {{r.secondLines.slowRate, r.secondLines.mediumRate}});
  }
}

// The sum is made of the tallied pairs; with none, the sections are where
// they belong.
Evidence terrainEvidence(const CheckRecord& r) {
  return r.terrain.terrainSum != 0 ? Evidence::TalliedTerrain : Evidence::CompatibleTerrainHeader;
}

void checkTerrainSum(const CheckRecord& r, CheckOutput& out) {
  if (r.terrain.terrainSum != 100) report(out, FindingId::TerrainSumNot100, {{}, {terrainEvidence(r)}});
}

void checkLikedTerrain(const CheckRecord& r, CheckOutput& out) {
  if (r.terrain.bestTerrainValue <= 0)
    report(out, FindingId::NoLikedTerrain, {{}, {Evidence::CompatibleTerrainHeader}});
}

void checkFoliage(const CheckRecord& r, CheckOutput& out) {
  // A negative cTreePref was stored as 0 and asks for no foliage; one above 100 kept its value and
  // does.
  if (r.behavior.treePref > 0 && r.objects.bestPlantScore <= 0) {
    report(out, FindingId::NoLikedFoliage, {{r.secondLines.treePref}, {Evidence::SuitableObjectsHeader}});
  }
}

void checkRocks(const CheckRecord& r, CheckOutput& out) {
  if (r.behavior.rockPref > 0 && r.objects.bestRockScore <= 0) {
    report(out, FindingId::NoLikedRock, {{r.secondLines.rockPref}, {Evidence::SuitableObjectsHeader}});
  }
}

void checkIdentitySum(const CheckRecord& r, CheckOutput& out) {
  // Each term comes from at most 8 characters, so the sum stays in range.
  const PairState& p = r.pairs;
  // Negative values reach this sum because a pair's value is recorded before pairs of 0 or less
  // are dropped. Values -7 and 7 give 0, which passes.
  if (p.familyPairValue + p.genusPairValue + p.typePairValue + p.nameIdPairValue < 0) {
    const SecondPassLines& lines = r.secondLines;
    report(out, FindingId::IdentityValuesNegative,
           {{lines.familyPair, lines.genusPair, lines.typePair, lines.nameIdPair}});
  }
}

void checkPrefIcon(const CheckRecord& r, CheckOutput& out) {
  if (r.identity.prefIconId.empty()) {
    report(out, FindingId::MissingPrefIconId, {{r.firstLines.prefIconId}});
  } else if (!r.pairs.prefIconListed) {
    // Listed means a pair in [cSuitableObjects] with a value above 0, so an icon id given the
    // value 0 is reported too.
    out.reportFinding(FindingId::PrefIconNotLiked, r.identity.prefIconId.view(),
                      {{r.firstLines.prefIconId}, {Evidence::SuitableObjectsHeader}});
  }
}

void checkMarkers(const CheckRecord& r, CheckOutput& out) {
  if (r.behavior.hasUndefined) report(out, FindingId::ContainsUndefined, {{}, {Evidence::UndefinedWord}});
  if (r.behavior.hasFPlay) report(out, FindingId::ContainsFPlay, {{}, {Evidence::FPlayValue}});
  if (r.behavior.hasDuplicateBehaviorLines) {
    report(out, FindingId::DuplicateBehaviorLines, {{}, {Evidence::DuplicateBehavior}});
  }
}

using FindingCheck = void (*)(const CheckRecord&, CheckOutput&);

// This order is the order of the output; moving an entry moves its finding.
constexpr FindingCheck kSecondPassFindings[] = {
    checkLcidSection,  checkKeeperFood, checkFastRate, checkMediumRate,  checkSlowRate, checkTerrainSum,
    checkLikedTerrain, checkFoliage,    checkRocks,    checkIdentitySum, checkPrefIcon, checkMarkers,
};

}  // namespace

void reportSecondPassFindings(const CheckRecord& record, CheckOutput& out) {
  for (FindingCheck check : kSecondPassFindings) check(record, out);
}
