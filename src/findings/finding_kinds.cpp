#include "findings/finding_kinds.h"

namespace {

using enum FindingId;
using enum Severity;

// The junk-after-number note by NumberUse, from CountedAndShown on. Each
// begins as the note of a plain number does, "The value %s is read as".
constexpr std::string_view kJunkAfterNumberTexts[] = {
    "The value %s is read as the number %r to size the exhibit, but the summary prints it as written.",
    "The value %s is read as written: the checker compares it as text with the ids of pair lines, so it does not "
    "match a pair whose id is %r.",
    "The value %s is read as the number %r only to test that the family is 5200 or more; the checker compares it as "
    "text with the ids of pair lines, so it does not match a pair whose id is %r.",
    "The value %s is read as the number %r to test the food type, but the summary prints it as written when that "
    "number is not 0 to 5.",
};

constexpr FindingKind kKinds[] = {
    {DifferentAnimalDensity, "different-animal-density", Warning,
     "*** Warning: There are different cAnimalDensity settings."},
    {DifferentMinAnimals, "different-min-animals", Warning,
     "*** Warning: There are different cNumberAnimalsMin settings."},
    {MissingBashStrength, "missing-bash-strength", Error, "***** Error: There is no cBashStrength setting."},
    {MissingFamily, "missing-family", Error, "***** Error: There is no cFamily setting."},
    {FamilyBelow5200, "family-below-5200", Error, "***** Error: cFamily setting is less than 5200."},
    {SwimsWithoutWaterIdle, "swims-without-water-idle", Error,
     "***** Error: cSwims setting is not 0 but water_idle is not defined."},
    {SwimsWithoutWaterSection, "swims-without-water-section", Error,
     "***** Error: cSwims is not 0 but there is no [AmbientAnimsWater] section."},
    {NameIdWithoutLcid, "name-id-without-lcid", Error,
     "***** Error: cNameID is set to 19000 but there is no LCID setting."},
    {MissingAnimalDensity, "missing-animal-density", Warning, "*** Warning: There is no cAnimalDensity setting."},
    {AnimalDensityBelow1, "animal-density-below-1", Warning, "*** Warning: cAnimalDensity setting is less than 1."},
    {MissingMinAnimals, "missing-min-animals", Warning, "*** Warning: There is no cNumberAnimalsMin setting."},
    {EmptySection, "empty-section", Warning, "*** Warning: The [] section is unnecessary and could be removed."},
    {StringsWithoutPrefIcon, "strings-without-pref-icon", Warning,
     "*** Warning: [f/Characteristics/Strings] section is missing cPrefIcon."},
    {MissingCompatibleAnimals, "missing-compatible-animals", Warning,
     "*** Warning: There is no [cCompatibleAnimals] section."},
    {AllHabitatsNegative, "all-habitats-negative", Warning,
     "*** Warning: All 15 habitats have values < 0 in [cSuitableObjects]."},
    {MissingHabitat, "missing-habitat", Warning, "*** Warning: There is no cHabitat setting."},
    {HabitatBelow9400, "habitat-below-9400", Warning, "*** Warning: cHabitat setting is less than 9400."},
    {HabitatAbove9414, "habitat-above-9414", Warning, "*** Warning: cHabitat setting is greater than 9414."},
    {HabitatNotMax, "habitat-not-max", Warning,
     "*** Warning: cHabitat does not have max [cSuitableObjects] habitat value."},
    {SettingEmpty, "setting-empty", Warning, "*** Warning: %s has no setting."},
    {SettingAbove100, "setting-above-100", Warning, "*** Warning: %s setting is greater than 100."},
    {SettingBelow0, "setting-below-0", Warning, "*** Warning: %s setting is less than 0."},
    {CaptivityAbove20, "captivity-above-20", Warning, "*** Warning: cCaptivity setting is greater than 20."},
    {HabitatSizeNot100, "habitat-size-not-100", Warning, "*** Warning: cHabitatSize is not set to 100."},
    {PairMissingEquals, "pair-missing-equals", Warning, "*** Warning: 'v' is missing an '=' after it."},
    {PairNoSpaceAfterEquals, "pair-no-space-after-equals", Warning, "*** Warning: Recommend space after '=' in 'v ='."},
    {PairValueNotNumber, "pair-value-not-number", Warning, "*** Warning: 'v =' value of '%s' is not a valid number."},
    {LcidSectionMissing, "lcid-section-missing", Error,
     "***** Error: LCID is set to %s but [%s] section does not exist."},
    {MissingKeeperFood, "missing-keeper-food", Warning,
     "*** Warning: cKeeperFoodType has no number setting in an Integers section."},
    {MissingFastRate, "missing-fast-rate", Warning, "*** Warning: cFastRate has no setting."},
    {MissingMediumRate, "missing-medium-rate", Warning, "*** Warning: cMediumRate has no setting."},
    {MediumRateAboveFastRate, "medium-rate-above-fast-rate", Warning,
     "*** Warning: cMediumRate setting is greater than cFastRate setting."},
    {MissingSlowRate, "missing-slow-rate", Warning, "*** Warning: cSlowRate has no setting."},
    {SlowRateAboveMediumRate, "slow-rate-above-medium-rate", Warning,
     "*** Warning: cSlowRate setting is greater than cMediumRate setting."},
    {TerrainSumNot100, "terrain-sum-not-100", Warning, "*** Warning: Terrain sum does not equal 100."},
    {NoLikedTerrain, "no-liked-terrain", Warning, "*** Warning: There is no liked terrain."},
    {NoLikedFoliage, "no-liked-foliage", Warning, "*** Warning: Animal needs foliage but there is no liked foliage."},
    {NoLikedRock, "no-liked-rock", Warning, "*** Warning: Animal needs rocks but there is no liked rock."},
    {IdentityValuesNegative, "identity-values-negative", Warning,
     "*** Warning: Sum of family, genus, and animal id/type values are < 0."},
    {MissingPrefIconId, "missing-pref-icon-id", Warning, "*** Warning: cPrefIconID has no setting."},
    {PrefIconNotLiked, "pref-icon-not-liked", Warning,
     "*** Warning: cPrefIconID %s is not in [cSuitableObjects] with value > 0."},
    {ContainsUndefined, "contains-undefined", Warning, "*** Warning: uca/ai file contains the word 'Undefined'."},
    {ContainsFPlay, "contains-fplay", Warning, "*** Warning: uca/ai file contains 'fPlay()'."},
    {DuplicateBehaviorLines, "duplicate-behavior-lines", Warning,
     "*** Warning: BehaviorSet sections contain duplicate lines."},
    {MisspeltKey, "misspelt-key", Note, "%s is not a setting the checker reads; did you mean %r?"},
    {MisspeltSection, "misspelt-section", Note, "%s is not a section the checker reads; did you mean %r?"},
    {UpperCaseV, "upper-case-v", Note, "'V' is not read as a pair line; only a lower-case %r is."},
    {HalfPair, "half-pair", Note,
     "This 'v' line starts a pair that the section never finishes; its id %s is not used."},
    {JunkAfterNumber, "junk-after-number", Note, "The value %s is read as the number %r; the rest is not read.",
     kJunkAfterNumberTexts},
    {ByteOrderMark, "byte-order-mark", Note,
     "The file starts with a UTF-8 byte order mark, which the checker reads as part of its first line."},
    {Utf16File, "utf16-file", Note, "The file is UTF-16 text; the checker reads only single-byte text."},
    {RepeatedSetting, "repeated-setting", Note,
     "This %s is not used: the checker takes the %s of line %l, which has another value."},
    {LongLine, "long-line", Note,
     "This line is longer than 199 characters: the checker cuts it into pieces of 199 and reads each piece as a "
     "line of its own; from the 200th character on it reads: %s"},
    {CarriageReturnLineEnds, "carriage-return-line-ends", Note,
     "This line holds line ends made of a carriage return alone, which the checker does not take for line ends: it "
     "reads all of it, up to the next line feed, as one line, cut into pieces of 199 characters."},
};

static_assert(std::size(kKinds) == kFindingKindCount);

constexpr bool kindsAreInIdOrder() {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<std::size_t>(kKinds[i].id) != i) return false;
  }
  return true;
}
static_assert(kindsAreInIdOrder(), "findingKind looks a kind up by its id");

}  // namespace

const FindingKind& findingKind(FindingId id) { return kKinds[static_cast<std::size_t>(id)]; }

std::string_view findingText(const FindingKind& kind, std::uint8_t variant) {
  if (variant == 0 || variant > kind.otherTexts.size()) return kind.text;
  return kind.otherTexts[variant - 1];
}

const FindingKind* allFindingKinds() { return kKinds; }

const FindingKind* findingKindByCode(std::string_view code) {
  for (const FindingKind& kind : kKinds) {
    if (kind.code == code) return &kind;
  }
  return nullptr;
}

std::string_view severityName(Severity severity) {
  switch (severity) {
    case Error:
      return "error";
    case Warning:
      return "warning";
    case Note:
      break;
  }
  return "note";
}

std::string_view severityPrefix(Severity severity) {
  switch (severity) {
    case Error:
      return "***** Error: ";
    case Warning:
      return "*** Warning: ";
    case Note:
      break;
  }
  return "";
}
