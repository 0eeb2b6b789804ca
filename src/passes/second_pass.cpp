#include "passes/second_pass.h"

#include <string_view>

#include "base/line_reader.h"
#include "findings/check_output.h"
#include "findings/fixes.h"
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
    r.output->evidence(Evidence::FPlayValue, line.lineNumber);
  } else if ((!b.hasUndefined || r.output->tellsFindings()) &&
             textFrom(line, line.afterKeyPos).find("Undefined") != std::string_view::npos) {
    // Everything after the key is searched: the value, later words, a
    // comment. Once the word is found, no later line can change the flag;
    // only a log of the lines that hold it looks further.
    b.hasUndefined = true;
    r.output->evidence(Evidence::UndefinedWord, line.lineNumber);
  }
  // A value word that begins "fPlaySetProb" fills the token with "fPlaySet" and
  // leaves "Prob" at afterValuePos. Two such lines in a row repeat a behaviour.
  if (line.valueToken == "fPlaySet" && textFrom(line, line.afterValuePos).starts_with("Prob") &&
      line.valueToken == b.previousValueToken) {
    b.hasDuplicateBehaviorLines = true;
    r.output->evidence(Evidence::DuplicateBehavior, b.previousValueLine);
    r.output->evidence(Evidence::DuplicateBehavior, line.lineNumber);
  }
  // Copied by assign, word and length as they were written: a copy of the
  // whole object would wait for those writes on every line.
  b.previousValueToken.assign(line.valueToken);
  b.previousValueLine = line.lineNumber;
}

// A warning about the current line, naming its key.
void reportAtLine(const CheckRecord& r, CheckOutput& out, FindingId id, std::string_view key = {}) {
  out.reportFinding(id, key, {{r.line.lineNumber}});
}

void rangeTest(const CheckRecord& r, std::string_view key, CheckOutput& out, std::int32_t* store,
               std::int32_t* storeLine) {
  const SettingText& value = r.line.valueToken;
  if (value.empty()) {
    reportAtLine(r, out, FindingId::SettingEmpty, key);
    return;
  }
  const std::int32_t n = numberOf(value);
  if (store != nullptr) {
    *store = n;
    *storeLine = r.line.lineNumber;
  }
  if (n > 100) {
    // A stored value above 100 stays as it is.
    reportAtLine(r, out, FindingId::SettingAbove100, key);
  } else if (n < 0) {
    reportAtLine(r, out, FindingId::SettingBelow0, key);
    if (store != nullptr) *store = 0;
  }
}

// Only the exact text 0 leaves a flag alone; an empty value or 00 sets it.
void setAbility(bool& flag, const SettingText& value) {
  if (!(value == "0")) flag = true;
}

// A setting whose last line decides: its value and the line it stands on.
void keepLast(CheckRecord& r, SettingText& field, std::int32_t& fieldLine) {
  field = r.line.valueToken;
  fieldLine = r.line.lineNumber;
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

using Handler = void (*)(CheckRecord&, std::string_view key, CheckOutput&);

struct KeyRule {
  std::string_view key;
  Handler handle;
};

void plainRangeTest(CheckRecord& r, std::string_view key, CheckOutput& out) {
  rangeTest(r, key, out, nullptr, nullptr);
}

constexpr KeyRule kSecondPassKeys[] = {
    {"cBuildingUseChance", plainRangeTest},
    {"cCaptivity",
     [](CheckRecord& r, std::string_view, CheckOutput& out) {
       const SettingText& value = r.line.valueToken;
       if (!value.empty() && numberOf(value) > 20) reportAtLine(r, out, FindingId::CaptivityAbove20);
     }},
    {"cChaseAnimalChance", plainRangeTest},
    {"cClimbsCliffs",
     [](CheckRecord& r, std::string_view, CheckOutput&) { setAbility(r.behavior.climbsCliffs, r.line.valueToken); }},
    {"cDeathChance", plainRangeTest},
    {"cDrinkWaterChance", plainRangeTest},
    {"cEatVegetationChance", plainRangeTest},
    {"cElevationPref",
     [](CheckRecord& r, std::string_view key, CheckOutput& out) {
       rangeTest(r, key, out, &r.behavior.elevationPref, &r.secondLines.elevationPref);
     }},
    {"cFastRate",
     [](CheckRecord& r, std::string_view, CheckOutput&) { keepLast(r, r.behavior.fastRate, r.secondLines.fastRate); }},
    {"cHabitatPreference", plainRangeTest},
    {"cHabitatSize",
     [](CheckRecord& r, std::string_view, CheckOutput& out) {
       // Compared as text: "0100" and "100.0" are not the expected setting.
       if (!(r.line.valueToken == "100")) reportAtLine(r, out, FindingId::HabitatSizeNot100);
     }},
    {"cHappyReproduceThreshold",
     [](CheckRecord& r, std::string_view, CheckOutput&) { r.behavior.happyReproduceThreshold = r.line.valueToken; }},
    {"cIsClimber",
     [](CheckRecord& r, std::string_view, CheckOutput&) { setAbility(r.behavior.isClimber, r.line.valueToken); }},
    {"cIsJumper",
     [](CheckRecord& r, std::string_view, CheckOutput&) { setAbility(r.behavior.isJumper, r.line.valueToken); }},
    {"cKeeperFoodType",
     [](CheckRecord& r, std::string_view, CheckOutput&) {
       if (isDigit(r.line.valueToken[0])) {
         keepLast(r, r.behavior.keeperFoodType, r.secondLines.keeperFoodType);
       } else {
         r.output->evidence(Evidence::IgnoredKeeperFood, r.line.lineNumber);
       }
     }},
    {"cMediumRate", [](CheckRecord& r, std::string_view,
                       CheckOutput&) { keepLast(r, r.behavior.mediumRate, r.secondLines.mediumRate); }},
    {"cName", [](CheckRecord& r, std::string_view, CheckOutput&) { takeDisplayName(r); }},
    {"cOffspring", [](CheckRecord& r, std::string_view, CheckOutput&) { r.behavior.offspring = r.line.valueToken; }},
    {"cReproductionChance",
     [](CheckRecord& r, std::string_view, CheckOutput&) { r.behavior.reproductionChance = r.line.valueToken; }},
    {"cRockPref", [](CheckRecord& r, std::string_view key,
                     CheckOutput& out) { rangeTest(r, key, out, &r.behavior.rockPref, &r.secondLines.rockPref); }},
    {"cSickChance", plainRangeTest},
    {"cSlowRate",
     [](CheckRecord& r, std::string_view, CheckOutput&) { keepLast(r, r.behavior.slowRate, r.secondLines.slowRate); }},
    {"cTreePref", [](CheckRecord& r, std::string_view key,
                     CheckOutput& out) { rangeTest(r, key, out, &r.behavior.treePref, &r.secondLines.treePref); }},
    {"[1033]", [](CheckRecord& r, std::string_view, CheckOutput&) { enterSection(r, SecondPassSection::English); }},
    {"[cSuitableObjects]",
     [](CheckRecord& r, std::string_view, CheckOutput&) {
       enterSection(r, SecondPassSection::SuitableObjects);
       r.output->evidence(Evidence::SuitableObjectsHeader, r.line.lineNumber);
     }},
    {"[cCompatibleTerrain]",
     [](CheckRecord& r, std::string_view, CheckOutput&) {
       enterSection(r, SecondPassSection::CompatibleTerrain);
       r.output->evidence(Evidence::CompatibleTerrainHeader, r.line.lineNumber);
     }},
    // 'v' lines are handled before the table is looked at: see dispatchSecondPassKey.
};

constexpr KeyTable kSecondPassTable(kSecondPassKeys);
static_assert(kSecondPassTable.holdsEveryRule());

// Pair lines are most of a file, so their key is tested first: the look-up
// and the call through the table would cost as much as the pair itself.
void dispatchSecondPassKey(CheckRecord& r, CheckOutput& out) {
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

void runSecondPass(CheckRecord& record, std::string_view animal, CheckOutput& out) {
  LineReader reader(animal);
  std::string_view text;
  while (reader.readLine(text)) {
    // A pair line found by its opening is no header and goes straight to
    // the pair rules, past the tests of its key.
    const bool opensPair = splitPairOpening(record.line, text);
    if (!opensPair && !splitKey(record.line, text)) continue;
    record.line.lineNumber = reader.lineNumber();
    record.line.lineBytes = reader.wholeLineBytes();
    splitValue(record.line);
    if (!opensPair && isLcidHeader(record.line, record.identity.lcid)) record.behavior.hasLcidSection = true;
    watchMarkers(record);
    if (out.tellsFindings()) watchForLaterFixes(out, record.line, record.laterFixes);
    if (opensPair) {
      readPairLine(record, out);
    } else {
      dispatchSecondPassKey(record, out);
    }
  }
  if (out.tellsFindings()) finishLaterFixes(out, record.laterFixes);
}

std::size_t secondPassKeyCount() { return std::size(kSecondPassKeys); }

std::string_view secondPassKey(std::size_t i) { return kSecondPassKeys[i].key; }
