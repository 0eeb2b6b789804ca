// Every kind of finding the checker can make, each in one row: its stable
// id, severity and text, where the report prints it, the name a "There is
// no ..." finding misses, the fix it can have, and its explanation.
//
// The report's errors and warnings are printed from this table, so a text
// the report can print always has an id, and through it an explanation.
// Notes are the near-misses: the command line never prints them. Ids are
// released names: an id is never renamed or given to another finding. A
// new kind is a new row here and the check that makes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class Severity : std::uint8_t { Error, Warning, Note };

// In the order of the table in finding_kinds.cpp.
enum class FindingId : std::uint8_t {
  // Printed by the first pass at the line that differs.
  DifferentAnimalDensity,
  DifferentMinAnimals,
  // The first findings, in the order they are tested.
  MissingBashStrength,
  MissingFamily,
  FamilyBelow5200,
  SwimsWithoutWaterIdle,
  SwimsWithoutWaterSection,
  NameIdWithoutLcid,
  MissingAnimalDensity,
  AnimalDensityBelow1,
  MissingMinAnimals,
  EmptySection,
  StringsWithoutPrefIcon,
  MissingCompatibleAnimals,
  AllHabitatsNegative,
  MissingHabitat,
  HabitatBelow9400,
  HabitatAbove9414,
  HabitatNotMax,
  // Printed by the second pass at the line.
  SettingEmpty,
  SettingAbove100,
  SettingBelow0,
  CaptivityAbove20,
  HabitatSizeNot100,
  PairMissingEquals,
  PairNoSpaceAfterEquals,
  PairValueNotNumber,
  // The second findings, in the order they are tested.
  LcidSectionMissing,
  MissingKeeperFood,
  MissingFastRate,
  MissingMediumRate,
  MediumRateAboveFastRate,
  MissingSlowRate,
  SlowRateAboveMediumRate,
  TerrainSumNot100,
  NoLikedTerrain,
  NoLikedFoliage,
  NoLikedRock,
  IdentityValuesNegative,
  MissingPrefIconId,
  PrefIconNotLiked,
  ContainsUndefined,
  ContainsFPlay,
  DuplicateBehaviorLines,
  // Near-misses: what the checker read differs from what was meant.
  MisspeltKey,
  MisspeltSection,
  UpperCaseV,
  HalfPair,
  JunkAfterNumber,
  ByteOrderMark,
  Utf16File,
  RepeatedSetting,
  LongLine,
  CarriageReturnLineEnds,
};

// What the checker does with a value that is a number followed by other
// characters: the words of a junk-after-number note, as its variant.
enum class NumberUse : std::uint8_t {
  Counted,          // read as a number only
  CountedAndShown,  // read as a number, and printed as written in the summary
  ComparedAsText,   // an id compared as text with the ids of pair lines
  FamilyId,         // cFamily: range-tested as a number, compared as text
  KeeperFood,       // cKeeperFoodType: tested as a number, printed as written
};

// Lines the passes note as they meet them, for findings made only after a
// pass: each kind is gathered into the findings that are about it.
enum class Evidence : std::uint8_t {
  EmptySectionHeader,       // a [] header
  StringsHeader,            // a [f/Characteristics/Strings] header
  CompatibleTerrainHeader,  // a [cCompatibleTerrain] header
  SuitableObjectsHeader,    // a [cSuitableObjects] header
  TalliedTerrain,           // the value line of a terrain pair that was tallied
  UndefinedWord,            // a line holding "Undefined" after its key
  FPlayValue,               // a line whose value is fPlay()
  DuplicateBehavior,        // a repeated fPlaySetProb line and the one before it
  IgnoredKeeperFood,        // a cKeeperFoodType whose value is not a number
};

// The fix a kind of finding can have (findings/fixes.h).
enum class FixKind : std::uint8_t {
  None,
  SpaceAfterEquals,     // blanks around the '=' of a pair line
  KeepOne,              // a choice: keep one of two differing lines, remove the other
  RemoveEmptyHeader,    // a [] header that heads nothing goes
  RemoveRepeatedLine,   // a behaviour line that repeats the one before it word for word goes
  Rename,               // the key or header becomes the word it is near
  CutJunk,              // the characters after a number's digits go, when no number holds them
  RemoveByteOrderMark,  // the three bytes at the start of the file go
};

// What a kind means, for the front ends that explain findings. The texts
// speak of what the checker reads and works out from the file, so a modder
// learns how to write the file, not how the checker is built.
struct Explanation {
  std::string_view title;    // one line, no full stop
  std::string_view meaning;  // what the finding says about the file
  std::string_view why;      // what the checker reads and works out, and what goes wrong
  std::string_view fix;      // how to mend the file
  std::string_view before;   // a few lines of an animal file that draw the finding
  std::string_view after;    // the same lines mended
};

struct FindingKind {
  FindingId id;
  std::string_view code;  // kebab-case, stable
  Severity severity;
  // Errors and warnings: the line as printed, without its newline. Every
  // "%s" stands for the finding's argument. Notes: the message, where "%s"
  // is the word as written, "%r" the suggestion and "%l" the other line
  // the note names.
  std::string_view text;
  // A note whose words depend on what the checker does with the line: the
  // texts of its variants 1, 2 and on; variant 0 is text.
  std::span<const std::string_view> otherTexts = {};
  // Printed at the line that draws it, as the line is read; the front ends
  // link it to that line, the last of its lines.
  bool atItsLine = false;
  // A "There is no ..." finding: the key or header it misses, which a
  // misspelt name near it likely meant.
  std::string_view missing = {};
  FixKind fix = FixKind::None;
  Explanation explanation = {};
};

inline constexpr std::size_t kFindingKindCount = static_cast<std::size_t>(FindingId::CarriageReturnLineEnds) + 1;

const FindingKind& findingKind(FindingId id);
// The text of a kind's variant; text itself for a variant it does not have.
std::string_view findingText(const FindingKind& kind, std::uint8_t variant);
// Every kind, in the table's order.
const FindingKind* allFindingKinds();
// The kind whose code is code, or null.
const FindingKind* findingKindByCode(std::string_view code);

// "error", "warning" or "note".
std::string_view severityName(Severity severity);
// The printed prefix of an error or a warning; empty for a note.
std::string_view severityPrefix(Severity severity);
