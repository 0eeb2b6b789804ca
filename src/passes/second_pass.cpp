#include "passes/second_pass.h"

#include <string_view>

#include "base/line_marks.h"
#include "base/line_reader.h"
#include "passes/key_table.h"
#include "passes/pair_lines.h"

namespace {

// True for a header "[" + lcid + "]": the section holding the animal's texts
// for the language its LCID setting names.
bool isLcidHeader(const LineTokens& line, const SettingText& lcid) {
  if (line.firstKeyChar != '[' || lcid.empty()) return false;
  const std::string_view key = line.keyToken;
  return key.size() == lcid.size() + 2 && lcid == std::string_view(key.data() + 1, lcid.size()) && key.back() == ']';
}

void watchMarkers(CheckRecord& r) {
  const LineTokens& line = r.line;
  BehaviorSettings& b = r.behavior;
  if (line.valueToken == "fPlay()") {
    b.hasFPlay = true;
  } else if (!b.hasUndefined && textFrom(line, line.afterKeyPos).find("Undefined") != std::string_view::npos) {
    // Everything after the key is searched: the value, later words, a
    // comment. Once the word is found, no later line can change the flag.
    b.hasUndefined = true;
  }
  // A value word that begins "fPlaySetProb" fills the token with "fPlaySet" and
  // leaves "Prob" at afterValuePos. Two such lines in a row repeat a behaviour.
  if (line.valueToken == "fPlaySet" && textFrom(line, line.afterValuePos).starts_with("Prob") &&
      line.valueToken == b.previousValueToken) {
    b.hasDuplicateBehaviorLines = true;
  }
  // Copied by assign, word and length as they were written: a copy of the
  // whole object would wait for those writes on every line.
  b.previousValueToken.assign(line.valueToken);
}

void rangeTest(std::string_view key, const SettingText& value, std::FILE* out, std::int32_t* store) {
  const int keyLength = static_cast<int>(key.size());
  if (value.empty()) {
    std::fprintf(out, "*** Warning: %.*s has no setting.\n", keyLength, key.data());
    return;
  }
  const std::int32_t n = numberOf(value);
  if (store != nullptr) *store = n;
  if (n > 100) {
    // A stored value above 100 stays as it is.
    std::fprintf(out, "*** Warning: %.*s setting is greater than 100.\n", keyLength, key.data());
  } else if (n < 0) {
    std::fprintf(out, "*** Warning: %.*s setting is less than 0.\n", keyLength, key.data());
    if (store != nullptr) *store = 0;
  }
}

// Only the exact text 0 leaves a flag alone; an empty value or 00 sets it.
void setAbility(bool& flag, const SettingText& value) {
  if (!(value == "0")) flag = true;
}

void enterSection(CheckRecord& r, SecondPassSection section) {
  r.pairs.pairPending = false;
  r.behavior.secondPassSection = section;
}

// The display name is the whole rest of the line from the value on: every
// word, the part of a long word past the token's 8 characters, and a comment.
// Outside [1033] the first non-empty name wins, inside it the last one.
void takeDisplayName(CheckRecord& r) {
  BehaviorSettings& b = r.behavior;
  if (b.secondPassSection != SecondPassSection::English && !b.displayName.empty()) return;
  b.displayName.assign(r.line.valueToken.view());
  b.displayName.append(textFrom(r.line, r.line.afterValuePos));
}

using Handler = void (*)(CheckRecord&, std::string_view key, std::FILE*);

struct KeyRule {
  std::string_view key;
  Handler handle;
};

void plainRangeTest(CheckRecord& r, std::string_view key, std::FILE* out) {
  rangeTest(key, r.line.valueToken, out, nullptr);
}

constexpr KeyRule kSecondPassKeys[] = {
    {"cBuildingUseChance", plainRangeTest},
    {"cCaptivity",
     [](CheckRecord& r, std::string_view, std::FILE* out) {
       const SettingText& value = r.line.valueToken;
       if (!value.empty() && numberOf(value) > 20) {
         std::fprintf(out, "*** Warning: cCaptivity setting is greater than 20.\n");
       }
     }},
    {"cChaseAnimalChance", plainRangeTest},
    {"cClimbsCliffs",
     [](CheckRecord& r, std::string_view, std::FILE*) { setAbility(r.behavior.climbsCliffs, r.line.valueToken); }},
    {"cDeathChance", plainRangeTest},
    {"cDrinkWaterChance", plainRangeTest},
    {"cEatVegetationChance", plainRangeTest},
    {"cElevationPref",
     [](CheckRecord& r, std::string_view key, std::FILE* out) {
       rangeTest(key, r.line.valueToken, out, &r.behavior.elevationPref);
     }},
    {"cFastRate", [](CheckRecord& r, std::string_view, std::FILE*) { r.behavior.fastRate = r.line.valueToken; }},
    {"cHabitatPreference", plainRangeTest},
    {"cHabitatSize",
     [](CheckRecord& r, std::string_view, std::FILE* out) {
       // Compared as text: "0100" and "100.0" are not the expected setting.
       if (!(r.line.valueToken == "100")) std::fprintf(out, "*** Warning: cHabitatSize is not set to 100.\n");
     }},
    {"cHappyReproduceThreshold",
     [](CheckRecord& r, std::string_view, std::FILE*) { r.behavior.happyReproduceThreshold = r.line.valueToken; }},
    {"cIsClimber",
     [](CheckRecord& r, std::string_view, std::FILE*) { setAbility(r.behavior.isClimber, r.line.valueToken); }},
    {"cIsJumper",
     [](CheckRecord& r, std::string_view, std::FILE*) { setAbility(r.behavior.isJumper, r.line.valueToken); }},
    {"cKeeperFoodType",
     [](CheckRecord& r, std::string_view, std::FILE*) {
       if (isDigit(r.line.valueToken[0])) r.behavior.keeperFoodType = r.line.valueToken;
     }},
    {"cMediumRate", [](CheckRecord& r, std::string_view, std::FILE*) { r.behavior.mediumRate = r.line.valueToken; }},
    {"cName", [](CheckRecord& r, std::string_view, std::FILE*) { takeDisplayName(r); }},
    {"cOffspring", [](CheckRecord& r, std::string_view, std::FILE*) { r.behavior.offspring = r.line.valueToken; }},
    {"cReproductionChance",
     [](CheckRecord& r, std::string_view, std::FILE*) { r.behavior.reproductionChance = r.line.valueToken; }},
    {"cRockPref",
     [](CheckRecord& r, std::string_view key, std::FILE* out) {
       rangeTest(key, r.line.valueToken, out, &r.behavior.rockPref);
     }},
    {"cSickChance", plainRangeTest},
    {"cSlowRate", [](CheckRecord& r, std::string_view, std::FILE*) { r.behavior.slowRate = r.line.valueToken; }},
    {"cTreePref",
     [](CheckRecord& r, std::string_view key, std::FILE* out) {
       rangeTest(key, r.line.valueToken, out, &r.behavior.treePref);
     }},
    {"[1033]", [](CheckRecord& r, std::string_view, std::FILE*) { enterSection(r, SecondPassSection::English); }},
    {"[cSuitableObjects]",
     [](CheckRecord& r, std::string_view, std::FILE*) { enterSection(r, SecondPassSection::SuitableObjects); }},
    {"[cCompatibleTerrain]",
     [](CheckRecord& r, std::string_view, std::FILE*) { enterSection(r, SecondPassSection::CompatibleTerrain); }},
    // 'v' lines are handled before the table is looked at: see dispatchSecondPassKey.
};

constexpr KeyTable kSecondPassTable(kSecondPassKeys);
static_assert(kSecondPassTable.placesEveryKey());

// Pair lines are most of a file, so their key is tested first: the look-up
// and the call through the table would cost as much as the pair itself.
void dispatchSecondPassKey(CheckRecord& r, std::FILE* out) {
  const std::string_view key = r.line.keyToken;
  if (key == "v") {
    readPairLine(r, out);
    return;
  }
  if (const KeyRule* rule = kSecondPassTable.find(key)) {
    rule->handle(r, rule->key, out);
    return;
  }
  // The keys only the first pass reads fall through to here and change nothing.
  if (r.line.firstKeyChar == '[') enterSection(r, SecondPassSection::Other);
}

}  // namespace

void runSecondPass(CheckRecord& record, std::FILE* animalFile, std::FILE* out) {
  LineReader reader(animalFile);
  std::string_view text;
  while (reader.readLine(text)) {
    // A pair line found by its opening is no header and goes straight to
    // the pair rules, past the tests of its key.
    const bool opensPair = splitPairOpening(record.line, text);
    if (!opensPair && !splitKey(record.line, text)) continue;
    splitValue(record.line);
    if (!opensPair && isLcidHeader(record.line, record.identity.lcid)) record.behavior.hasLcidSection = true;
    watchMarkers(record);
    const long start = reportOffset(record, out);
    if (opensPair) {
      readPairLine(record, out);
    } else {
      dispatchSecondPassKey(record, out);
    }
    markLine(record, out, start, reader.lineNumber());
  }
  if (reader.failed()) noteReadFault(record.run, ReadFault::AnimalRead, reader.error());
}
