#include "passes/first_findings.h"

#include <algorithm>
#include "base/output.h"
#include "base/wrapping_int.h"

namespace {

void checkBashStrength(CheckRecord& r, std::FILE* out) {
  if (r.identity.bashStrength.empty()) printLine(out, "***** Error: There is no cBashStrength setting.");
}

void checkFamily(CheckRecord& r, std::FILE* out) {
  if (r.identity.family.empty()) {
    printLine(out, "***** Error: There is no cFamily setting.");
  } else if (numberOf(r.identity.family) < 5200) {
    printLine(out, "***** Error: cFamily setting is less than 5200.");
  }
}

void checkSwimming(CheckRecord& r, std::FILE* out) {
  // Only the exact text 0 means "does not swim"; 00 and -0 count as swimming.
  if (r.identity.swims.empty() || r.identity.swims == "0") return;
  if (!r.structure.hasWaterIdle) {
    printLine(out, "***** Error: cSwims setting is not 0 but water_idle is not defined.");
  }
  if (!r.structure.hasAmbientAnimsWater) {
    printLine(out, "***** Error: cSwims is not 0 but there is no [AmbientAnimsWater] section.");
  }
}

void checkNameIdLanguage(CheckRecord& r, std::FILE* out) {
  if (r.identity.nameId == "19000" && r.identity.lcid.empty()) {
    printLine(out, "***** Error: cNameID is set to 19000 but there is no LCID setting.");
  }
}

void checkDensity(CheckRecord& r, std::FILE* out) {
  SettingText& density = r.identity.animalDensity;
  if (density.empty()) {
    printLine(out, "*** Warning: There is no cAnimalDensity setting.");
    density.assign("1");
  } else if (numberOf(density) < 1) {
    printLine(out, "*** Warning: cAnimalDensity setting is less than 1.");
    density.assign("1");
  }
}

void checkMinimumCount(CheckRecord& r, std::FILE* out) {
  if (!r.identity.numberAnimalsMin.empty()) return;
  printLine(out, "*** Warning: There is no cNumberAnimalsMin setting.");
  r.identity.numberAnimalsMin.assign("1");
}

void checkEmptySection(CheckRecord& r, std::FILE* out) {
  if (r.structure.hasEmptySection) printLine(out, "*** Warning: The [] section is unnecessary and could be removed.");
}

void checkStringsIcon(CheckRecord& r, std::FILE* out) {
  if (!r.structure.hasPrefIcon && r.structure.hasStringsSection) {
    printLine(out, "*** Warning: [f/Characteristics/Strings] section is missing cPrefIcon.");
  }
}

void checkCompatibleAnimals(CheckRecord& r, std::FILE* out) {
  if (!r.structure.hasCompatibleAnimals) printLine(out, "*** Warning: There is no [cCompatibleAnimals] section.");
}

void checkHabitatValues(CheckRecord& r, std::FILE* out) {
  // Habitats never given are 0, so this needs all 15 given negative values.
  const auto& values = r.structure.habitatValues;
  if (std::all_of(values.begin(), values.end(), [](std::int32_t v) { return v < 0; })) {
    printLine(out, "*** Warning: All 15 habitats have values < 0 in [cSuitableObjects].");
  }
}

void checkHabitat(CheckRecord& r, std::FILE* out) {
  if (r.identity.habitat.empty()) {
    printLine(out, "*** Warning: There is no cHabitat setting.");
    return;
  }
  const int habitat = numberOf(r.identity.habitat);
  if (habitat < kFirstHabitatId) {
    printLine(out, "*** Warning: cHabitat setting is less than 9400.");
  } else if (habitat > kLastHabitatId) {
    printLine(out, "*** Warning: cHabitat setting is greater than 9414.");
  } else if (r.structure.habitatValues[habitat - kFirstHabitatId] != r.structure.maxHabitatValue) {
    printLine(out, "*** Warning: cHabitat does not have max [cSuitableObjects] habitat value.");
  }
}

using Finding = void (*)(CheckRecord&, std::FILE*);

// Every test runs, whatever the earlier ones found, in this order.
constexpr Finding kFirstPassFindings[] = {
    checkBashStrength, checkFamily,       checkSwimming,          checkNameIdLanguage,
    checkDensity,      checkMinimumCount, checkEmptySection,      checkStringsIcon,
    checkCompatibleAnimals, checkHabitatValues, checkHabitat,
};

}  // namespace

void reportFirstPassFindings(CheckRecord& record, std::FILE* out) {
  for (Finding finding : kFirstPassFindings) finding(record, out);
}

void computeExhibitSize(CheckRecord& record) {
  const int minCount = numberOf(record.identity.numberAnimalsMin);
  const int maxCount = numberOf(record.identity.numberAnimalsMax);
  // A minimum of one or less still plans for a pair when two may live together.
  if (minCount > 1) {
    record.exhibit.exhibitAnimals = minCount;
  } else {
    record.exhibit.exhibitAnimals = maxCount >= 2 ? 2 : 1;
  }
  record.exhibit.exhibitSquares = wrapMul(numberOf(record.identity.animalDensity), record.exhibit.exhibitAnimals);
}
