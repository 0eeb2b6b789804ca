// The one record of a run.
//
// Every value a run gathers lives here, in plain structs grouped by the step
// that fills them. The record is created once, handed by reference to every
// step, and holds only fixed-capacity data: a run allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/fixed_text.h"
#include "base/setting.h"

// One line of the animal file as the reader delivers it (199 characters).
using LineText = FixedText<199>;
// Names of catalogue objects and terrains, and the best-of names built from them.
using NameText = FixedText<79>;
// Lists of names joined by ", "; the foliage list is longer than the others.
using FoliageListText = FixedText<1999>;
using ListText = FixedText<699>;

inline constexpr std::int32_t kFirstHabitatId = 9400;
inline constexpr std::int32_t kLastHabitatId = 9414;
inline constexpr std::size_t kHabitatCount = kLastHabitatId - kFirstHabitatId + 1;

// The current line, split by splitKey and splitValue. Positions are indexes
// into text.
struct LineTokens {
  std::string_view text;          // the line without its newline and one carriage return
  std::string_view keyToken;      // in text: from the first non-blank up to '=', a blank, ';' or the end
  SettingText valueToken;         // the value after '=', cut after 8 characters; empty if none
  std::size_t afterKeyPos = 0;    // first non-blank at or after the end of the key
  char charAfterKey = '\0';       // the character at afterKeyPos ('\0' at the end)
  std::size_t afterValuePos = 0;  // just past the value token (its ninth character if longer)
  char firstKeyChar = '\0';
  std::int32_t lineNumber = 0;  // the line of the file the text lies on, from 1
  // The bytes of that line, its ending included, when the text is all of it;
  // 0 for a line read in pieces, which no fix touches.
  std::uint32_t lineBytes = 0;
};

// Identity and count settings read by the first pass.
struct IdentitySettings {
  SettingText animalDensity;          // first non-empty value; "1" when missing or below 1
  SettingText bashStrength;           // last one
  SettingText family;                 // last one
  SettingText genus;                  // last one
  SettingText habitat;                // last one
  SettingText nameId;                 // last one
  SettingText numberAnimalsMax{"1"};  // last one; "1" when the key is absent
  SettingText numberAnimalsMin;       // first non-empty value; "1" when missing
  SettingText prefIconId;             // first non-empty value
  SettingText swims;                  // last one
  SettingText lcid;                   // last one
  SettingText typeSetting;            // value of Type; last one
};

// The sections the first pass tells apart.
enum class FirstPassSection { Other, SuitableObjects, Strings };

// What the first pass learns about the file's sections and habitats.
struct FileStructure {
  FirstPassSection firstPassSection = FirstPassSection::Other;
  // Entry n is the value given to habitat id 9400 + n; 0 when not given.
  std::array<std::int32_t, kHabitatCount> habitatValues{};
  std::int32_t maxHabitatValue = 0;  // largest of 0 and every stored habitat value
  bool hasWaterIdle = false;         // a water_idle line with a value
  bool hasStringsSection = false;    // a [f/Characteristics/Strings] header
  bool hasPrefIcon = false;          // cPrefIcon with a value inside that section
  bool hasEmptySection = false;      // a [] header
  bool hasCompatibleAnimals = false;
  bool hasAmbientAnimsWater = false;
};

// A line the first pass kept a setting from, for the fix that keeps it or
// the later line that differs from it; noted only when findings are told.
struct KeptLine {
  LineText text;
  std::int32_t number = 0;
  std::uint32_t bytes = 0;  // 0 when the line is read in pieces
};

// What the second pass keeps of the lines read so far for the fixes a later
// line tells: a [] header that may go once the next line shows it heads
// nothing, and the last line read when it was a behaviour line. Kept only
// when findings are told.
struct LaterFixLines {
  std::int32_t emptyHeader = 0;
  std::uint32_t emptyHeaderBytes = 0;
  KeptLine behaviorLine;  // number 0: the last line read was none
};

// The lines that set what the findings name, counted from 1; 0 where the
// file has no such line. Each follows its setting's own rule: the line of
// the value that was kept.
struct FirstPassLines {
  std::int32_t animalDensity = 0;
  std::int32_t bashStrength = 0;
  std::int32_t family = 0;
  std::int32_t habitat = 0;
  std::int32_t nameId = 0;
  std::int32_t numberAnimalsMin = 0;
  std::int32_t prefIconId = 0;
  std::int32_t swims = 0;
  std::int32_t lcid = 0;
  // The value line of each habitat's stored value, and of the largest one.
  std::array<std::int32_t, kHabitatCount> habitatValues{};
  std::int32_t maxHabitatValue = 0;
  KeptLine keptDensity;
  KeptLine keptMinAnimals;
};

struct SecondPassLines {
  std::int32_t fastRate = 0;
  std::int32_t mediumRate = 0;
  std::int32_t slowRate = 0;
  std::int32_t keeperFoodType = 0;
  std::int32_t treePref = 0;
  std::int32_t rockPref = 0;
  std::int32_t elevationPref = 0;
  // The value lines of the last pairs whose ids are the animal's own.
  std::int32_t familyPair = 0;
  std::int32_t genusPair = 0;
  std::int32_t nameIdPair = 0;
  std::int32_t typePair = 0;
};

// The exhibit the plan is made for.
struct ExhibitSize {
  std::int32_t exhibitAnimals = 0;
  std::int32_t exhibitSquares = 0;  // density times exhibitAnimals, wrapped to 32 bits
};

// The sections the second pass tells apart.
enum class SecondPassSection { Other, English, SuitableObjects, CompatibleTerrain };

// Behaviour settings, markers and abilities gathered by the second pass.
struct BehaviorSettings {
  SecondPassSection secondPassSection = SecondPassSection::Other;
  bool hasLcidSection = false;             // a header "[" + lcid + "]"
  bool hasFPlay = false;                   // a value token "fPlay()"
  bool hasUndefined = false;               // "Undefined" after a key
  bool hasDuplicateBehaviorLines = false;  // two fPlaySetProb... values in a row
  SettingText previousValueToken;          // value token of the previous processed line
  std::int32_t previousValueLine = 0;      // and the line it stands on
  LineText displayName;                    // the rest of a cName line from its value
  SettingText fastRate;
  SettingText mediumRate;
  SettingText slowRate;
  SettingText happyReproduceThreshold{"0"};
  SettingText offspring{"0"};
  SettingText reproductionChance{"0"};
  SettingText keeperFoodType;  // only values that begin with a digit
  bool isClimber = false;
  bool isJumper = false;
  bool climbsCliffs = false;
  std::int32_t treePref = 0;  // 0 or more: negative settings are stored as 0
  std::int32_t rockPref = 0;
  std::int32_t elevationPref = 0;
};

// The pairing of 'v' lines; pairPending serves both passes.
struct PairState {
  bool pairPending = false;          // the first line of a pair has been read
  std::int32_t pendingObjectId = 0;  // first pass: the id of the pending pair
  SettingText pendingPairId;         // second pass: the id text of the pending pair
  std::int32_t familyPairValue = 0;  // value of the last pair whose id equals cFamily
  std::int32_t genusPairValue = 0;
  std::int32_t nameIdPairValue = 0;
  std::int32_t typePairValue = 0;
  bool prefIconListed = false;  // cPrefIconID liked in [cSuitableObjects] with a value above 0
};

// The terrain plan of the exhibit.
struct TerrainTally {
  std::int32_t terrainSum = 0;        // sum of all tallied terrain values
  std::int32_t bestTerrainValue = 0;  // 0 while no terrain is tallied
  NameText bestTerrainName;           // its squares are what unallocatedSquares keeps
  ListText terrainComposition;        // "count name" entries of the other terrains
  std::int32_t unallocatedSquares = 0;
};

// Liked foliage and rocks and the best of each.
struct ObjectTally {
  FoliageListText likedFoliageList;
  NameText bestPlantName{"?"};  // "?" while none
  std::int32_t bestPlantScore = 0;
  NameText bestSingleSquarePlantName{"?"};
  std::int32_t bestSingleSquarePlantScore = 0;
  ListText likedRockList;
  NameText bestRockName{"?"};
  std::int32_t bestRockScore = 0;
  std::int32_t bestRockFootprint = 4;  // 4 while no rock is liked
  NameText bestSmallRockName{"?"};
  std::int32_t bestSmallRockScore = 0;
};

// Shelters and other liked items.
struct ItemTally {
  NameText preferredShelterName{"?"};  // "?" while none
  std::int32_t bestShelterValue = 0;
  ListText otherItemsList;
};

// What the description excerpt counts.
struct ReportScratch {
  std::int32_t paragraphCount = 0;
};

class CheckOutput;

struct CheckRecord {
  // What the run writes to (findings/check_output.h), for the steps that
  // note evidence where they print nothing.
  CheckOutput* output = nullptr;
  LineTokens line;
  IdentitySettings identity;
  FileStructure structure;
  ExhibitSize exhibit;
  BehaviorSettings behavior;
  PairState pairs;
  TerrainTally terrain;
  ObjectTally objects;
  ItemTally items;
  ReportScratch report;
  FirstPassLines firstLines;
  SecondPassLines secondLines;
  LaterFixLines laterFixes;
};
