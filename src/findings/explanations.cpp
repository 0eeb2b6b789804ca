#include "findings/explanations.h"

namespace {

using enum FindingId;

// Entries in the order of FindingId.
constexpr Explanation kExplanations[] = {
    {DifferentAnimalDensity, "DifferentAnimalDensity", "", "", "", "", ""},
    {DifferentMinAnimals, "DifferentMinAnimals", "", "", "", "", ""},
    {MissingBashStrength, "MissingBashStrength", "", "", "", "", ""},
    {MissingFamily, "MissingFamily", "", "", "", "", ""},
    {FamilyBelow5200, "FamilyBelow5200", "", "", "", "", ""},
    {SwimsWithoutWaterIdle, "SwimsWithoutWaterIdle", "", "", "", "", ""},
    {SwimsWithoutWaterSection, "SwimsWithoutWaterSection", "", "", "", "", ""},
    {NameIdWithoutLcid, "NameIdWithoutLcid", "", "", "", "", ""},
    {MissingAnimalDensity, "MissingAnimalDensity", "", "", "", "", ""},
    {AnimalDensityBelow1, "AnimalDensityBelow1", "", "", "", "", ""},
    {MissingMinAnimals, "MissingMinAnimals", "", "", "", "", ""},
    {EmptySection, "EmptySection", "", "", "", "", ""},
    {StringsWithoutPrefIcon, "StringsWithoutPrefIcon", "", "", "", "", ""},
    {MissingCompatibleAnimals, "MissingCompatibleAnimals", "", "", "", "", ""},
    {AllHabitatsNegative, "AllHabitatsNegative", "", "", "", "", ""},
    {MissingHabitat, "MissingHabitat", "", "", "", "", ""},
    {HabitatBelow9400, "HabitatBelow9400", "", "", "", "", ""},
    {HabitatAbove9414, "HabitatAbove9414", "", "", "", "", ""},
    {HabitatNotMax, "HabitatNotMax", "", "", "", "", ""},
    {SettingEmpty, "SettingEmpty", "", "", "", "", ""},
    {SettingAbove100, "SettingAbove100", "", "", "", "", ""},
    {SettingBelow0, "SettingBelow0", "", "", "", "", ""},
    {CaptivityAbove20, "CaptivityAbove20", "", "", "", "", ""},
    {HabitatSizeNot100, "HabitatSizeNot100", "", "", "", "", ""},
    {PairMissingEquals, "PairMissingEquals", "", "", "", "", ""},
    {PairNoSpaceAfterEquals, "PairNoSpaceAfterEquals", "", "", "", "", ""},
    {PairValueNotNumber, "PairValueNotNumber", "", "", "", "", ""},
    {LcidSectionMissing, "LcidSectionMissing", "", "", "", "", ""},
    {MissingKeeperFood, "MissingKeeperFood", "", "", "", "", ""},
    {MissingFastRate, "MissingFastRate", "", "", "", "", ""},
    {MissingMediumRate, "MissingMediumRate", "", "", "", "", ""},
    {MediumRateAboveFastRate, "MediumRateAboveFastRate", "", "", "", "", ""},
    {MissingSlowRate, "MissingSlowRate", "", "", "", "", ""},
    {SlowRateAboveMediumRate, "SlowRateAboveMediumRate", "", "", "", "", ""},
    {TerrainSumNot100, "TerrainSumNot100", "", "", "", "", ""},
    {NoLikedTerrain, "NoLikedTerrain", "", "", "", "", ""},
    {NoLikedFoliage, "NoLikedFoliage", "", "", "", "", ""},
    {NoLikedRock, "NoLikedRock", "", "", "", "", ""},
    {IdentityValuesNegative, "IdentityValuesNegative", "", "", "", "", ""},
    {MissingPrefIconId, "MissingPrefIconId", "", "", "", "", ""},
    {PrefIconNotLiked, "PrefIconNotLiked", "", "", "", "", ""},
    {ContainsUndefined, "ContainsUndefined", "", "", "", "", ""},
    {ContainsFPlay, "ContainsFPlay", "", "", "", "", ""},
    {DuplicateBehaviorLines, "DuplicateBehaviorLines", "", "", "", "", ""},
    {MisspeltKey, "MisspeltKey", "", "", "", "", ""},
    {MisspeltSection, "MisspeltSection", "", "", "", "", ""},
    {UpperCaseV, "UpperCaseV", "", "", "", "", ""},
    {HalfPair, "HalfPair", "", "", "", "", ""},
    {JunkAfterNumber, "JunkAfterNumber", "", "", "", "", ""},
    {ByteOrderMark, "ByteOrderMark", "", "", "", "", ""},
    {Utf16File, "Utf16File", "", "", "", "", ""},
};

static_assert(std::size(kExplanations) == kFindingKindCount);

}  // namespace

const Explanation& explanationOf(FindingId id) { return kExplanations[static_cast<std::size_t>(id)]; }
