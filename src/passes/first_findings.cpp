/*
 * Judges the settings gathered in a CheckRecord and then works out the exhibit from them. The
 * checks read the record without changing it and send what they find to the CheckOutput, with the
 * lines the first pass noted. Reporting has to come before settleAnimalCounts, which writes "1"
 * over a missing or too low density and a missing minimum; run the other way round, those findings
 * would never appear. computeExhibitSize comes last and relies on the settled texts.
 */
#include "passes/first_findings.h"

#include <algorithm>

#include "base/wrapping_int.h"
#include "findings/check_output.h"

namespace {

// Families are numbered from here on.
constexpr int kLowestFamilyId = 5200;

void report(CheckOutput& out, FindingId id, const FindingLines& where = {}) { out.reportFinding(id, {}, where); }

void checkBashStrength(const CheckRecord& r, CheckOutput& out) {
  if (r.identity.bashStrength.empty()) report(out, FindingId::MissingBashStrength, {{r.firstLines.bashStrength}});
}

// Text without a leading number reads as 0, so "abc" is told as below 5200 and not as missing,
// while "5204x" reads as 5204 and passes.
void checkFamily(const CheckRecord& r, CheckOutput& out) {
  if (r.identity.family.empty()) {
    report(out, FindingId::MissingFamily, {{r.firstLines.family}});
  } else if (numberOf(r.identity.family) < kLowestFamilyId) {
    report(out, FindingId::FamilyBelow5200, {{r.firstLines.family}});
  }
}

// The two findings are independent: a swimming animal lacking both the animation and the section
// draws both.
void checkSwimming(const CheckRecord& r, CheckOutput& out) {
  // Only the exact text 0 means "does not swim"; 00 and -0 count as swimming.
  if (r.identity.swims.empty() || r.identity.swims == "0") return;
  if (!r.structure.hasWaterIdle) {
    report(out, FindingId::SwimsWithoutWaterIdle, {{r.firstLines.swims}});
  }
  if (!r.structure.hasAmbientAnimsWater) {
    report(out, FindingId::SwimsWithoutWaterSection, {{r.firstLines.swims}});
  }
}

void checkNameIdLanguage(const CheckRecord& r, CheckOutput& out) {
  // Compared as text, so "019000" would not match. An LCID line with an empty value still has its
  // number recorded, which lets the finding name both lines.
  if (r.identity.nameId == "19000" && r.identity.lcid.empty()) {
    report(out, FindingId::NameIdWithoutLcid, {{r.firstLines.nameId, r.firstLines.lcid}});
  }
}

void checkDensity(const CheckRecord& r, CheckOutput& out) {
  const SettingText& density = r.identity.animalDensity;
  if (density.empty()) {
    report(out, FindingId::MissingAnimalDensity, {{r.firstLines.animalDensity}});
  } else if (numberOf(density) < 1) {
    report(out, FindingId::AnimalDensityBelow1, {{r.firstLines.animalDensity}});
  }
}

// Only an absent value is told here; 0 or -3 passes quietly and computeExhibitSize copes with it.
void checkMinimumCount(const CheckRecord& r, CheckOutput& out) {
  if (r.identity.numberAnimalsMin.empty()) {
    report(out, FindingId::MissingMinAnimals, {{r.firstLines.numberAnimalsMin}});
  }
}

void checkEmptySection(const CheckRecord& r, CheckOutput& out) {
  // The first pass hands over the header's line as evidence when it meets it, so no line number is
  // given here.
  if (r.structure.hasEmptySection) report(out, FindingId::EmptySection, {{}, {Evidence::EmptySectionHeader}});
}

void checkStringsIcon(const CheckRecord& r, CheckOutput& out) {
  if (!r.structure.hasPrefIcon && r.structure.hasStringsSection) {
    report(out, FindingId::StringsWithoutPrefIcon, {{}, {Evidence::StringsHeader}});
  }
}

void checkCompatibleAnimals(const CheckRecord& r, CheckOutput& out) {
  if (!r.structure.hasCompatibleAnimals) report(out, FindingId::MissingCompatibleAnimals);
}

// The warning is about the line that gave each habitat its value.
void reportAllHabitatsNegative(const CheckRecord& r, CheckOutput& out) {
  out.reportFinding(FindingId::AllHabitatsNegative, {}, {{}, {}, r.firstLines.habitatValues});
}

void checkHabitatValues(const CheckRecord& r, CheckOutput& out) {
  // Habitats never given are 0, so this needs all 15 given negative values.
  const auto& values = r.structure.habitatValues;
  if (std::all_of(values.begin(), values.end(), [](std::int32_t v) { return v < 0; })) {
    reportAllHabitatsNegative(r, out);
  }
}

void checkHabitat(const CheckRecord& r, CheckOutput& out) {
  if (r.identity.habitat.empty()) {
    report(out, FindingId::MissingHabitat, {{r.firstLines.habitat}});
    return;
  }
  const int habitat = numberOf(r.identity.habitat);
  // Both bounds must be ruled out before the id is used as an index: 9400 becomes 0 and 9414
  // becomes 14, the last of the 15 values.
  if (habitat < kFirstHabitatId) {
    report(out, FindingId::HabitatBelow9400, {{r.firstLines.habitat}});
  } else if (habitat > kLastHabitatId) {
    report(out, FindingId::HabitatAbove9414, {{r.firstLines.habitat}});
  } else if (r.structure.habitatValues[habitat - kFirstHabitatId] != r.structure.maxHabitatValue) {
    // A tie for the highest value is fine. With 9401 at 5 and 9403 at 8, cHabitat = 9401 is
    // reported with its own line, the line of the 5 and the line of the 8.
    report(
        out, FindingId::HabitatNotMax,
        {{r.firstLines.habitat, r.firstLines.habitatValues[habitat - kFirstHabitatId], r.firstLines.maxHabitatValue}});
  }
}

using FindingCheck = void (*)(const CheckRecord&, CheckOutput&);

// Every test runs, whatever the earlier ones found, in this order.
constexpr FindingCheck kFirstPassFindings[] = {
    checkBashStrength, checkFamily,      checkSwimming,          checkNameIdLanguage, checkDensity, checkMinimumCount,
    checkEmptySection, checkStringsIcon, checkCompatibleAnimals, checkHabitatValues,  checkHabitat,
};

}  // namespace

void reportFirstPassFindings(const CheckRecord& record, CheckOutput& out) {
  for (FindingCheck check : kFirstPassFindings) check(record, out);
}

void settleAnimalCounts(IdentitySettings& identity) {
  // A minimum of 0 or less is left alone, unlike such a density.
  if (identity.animalDensity.empty() || numberOf(identity.animalDensity) < 1) identity.animalDensity.assign("1");
  if (identity.numberAnimalsMin.empty()) identity.numberAnimalsMin.assign("1");
}

ExhibitSize computeExhibitSize(const IdentitySettings& identity) {
  const int minCount = numberOf(identity.numberAnimalsMin);
  const int maxCount = numberOf(identity.numberAnimalsMax);
  ExhibitSize size;
  // A minimum of one or less still plans for a pair when two may live together.
  if (minCount > 1) {
    size.exhibitAnimals = minCount;
  } else {
    // An empty maximum reads as 0 and so gives one animal.
    size.exhibitAnimals = maxCount >= 2 ? 2 : 1;
  }
  // Minimum 4 and density 30 give 120. Two settings of 99999999 exceed 32 bits, where plain signed
  // multiplication would be undefined; wrapMul yields 0x63D53E01.
  size.exhibitSquares = wrapMul(numberOf(identity.animalDensity), size.exhibitAnimals);
  return size;
}
