#include "passes/first_pass.h"

#include <string_view>

#include "base/line_reader.h"
#include "findings/check_output.h"
#include "findings/fixes.h"
#include "passes/key_table.h"

namespace {

using Handler = void (*)(CheckRecord&, CheckOutput&);

struct KeyRule {
  std::string_view key;
  Handler handle;
};

// The first value that is not empty is kept; any later value that differs
// as text, an empty one included, is warned about and ignored. The warning
// is about the line kept and the line that differs.
void keepFirstNonEmpty(CheckRecord& r, SettingText& field, std::int32_t& fieldLine, KeptLine& kept, FindingId warning,
                       CheckOutput& out) {
  const SettingText& value = r.line.valueToken;
  if (field.empty()) {
    field = value;
    fieldLine = r.line.lineNumber;
    if (out.tellsFindings()) keepLine(kept, r.line);
  } else if (!(value == field)) {
    out.reportFinding(warning, {}, {{fieldLine, r.line.lineNumber}});
    offerKeepOne(out, warning, kept, r.line);
  }
}

// A setting whose last line decides: its value and the line it stands on.
void keepLast(CheckRecord& r, SettingText& field, std::int32_t& fieldLine) {
  field = r.line.valueToken;
  fieldLine = r.line.lineNumber;
}

void enterSection(CheckRecord& r, FirstPassSection section) {
  r.pairs.pairPending = false;
  r.structure.firstPassSection = section;
}

// Inside [cSuitableObjects] 'v' lines pair up as (id, value); only the 15
// habitat ids are looked at, to learn the value the animal gives each habitat.
// Elsewhere the line has no effect, and its value is not even split.
void readHabitatPair(CheckRecord& r) {
  if (r.structure.firstPassSection != FirstPassSection::SuitableObjects) return;
  splitValue(r.line);
  PairState& pairs = r.pairs;
  if (!pairs.pairPending) {
    pairs.pendingObjectId = numberOf(r.line.valueToken);
    pairs.pairPending = true;
    return;
  }
  pairs.pairPending = false;
  if (pairs.pendingObjectId < kFirstHabitatId || pairs.pendingObjectId > kLastHabitatId) return;
  const std::int32_t value = numberOf(r.line.valueToken);
  const std::size_t habitat = static_cast<std::size_t>(pairs.pendingObjectId - kFirstHabitatId);
  r.structure.habitatValues[habitat] = value;
  r.firstLines.habitatValues[habitat] = r.line.lineNumber;
  if (value > r.structure.maxHabitatValue) {
    r.structure.maxHabitatValue = value;
    r.firstLines.maxHabitatValue = r.line.lineNumber;
  }
}

// The keys this pass reads, each with what its line does.
constexpr KeyRule kFirstPassKeys[] = {
    {"cAnimalDensity",
     [](CheckRecord& r, CheckOutput& out) {
       keepFirstNonEmpty(r, r.identity.animalDensity, r.firstLines.animalDensity, r.firstLines.keptDensity,
                         FindingId::DifferentAnimalDensity, out);
     }},
    {"cBashStrength",
     [](CheckRecord& r, CheckOutput&) { keepLast(r, r.identity.bashStrength, r.firstLines.bashStrength); }},
    {"cFamily", [](CheckRecord& r, CheckOutput&) { keepLast(r, r.identity.family, r.firstLines.family); }},
    {"cGenus", [](CheckRecord& r, CheckOutput&) { r.identity.genus = r.line.valueToken; }},
    {"cHabitat", [](CheckRecord& r, CheckOutput&) { keepLast(r, r.identity.habitat, r.firstLines.habitat); }},
    {"cNameID", [](CheckRecord& r, CheckOutput&) { keepLast(r, r.identity.nameId, r.firstLines.nameId); }},
    {"cNumberAnimalsMax", [](CheckRecord& r, CheckOutput&) { r.identity.numberAnimalsMax = r.line.valueToken; }},
    {"cNumberAnimalsMin",
     [](CheckRecord& r, CheckOutput& out) {
       keepFirstNonEmpty(r, r.identity.numberAnimalsMin, r.firstLines.numberAnimalsMin, r.firstLines.keptMinAnimals,
                         FindingId::DifferentMinAnimals, out);
     }},
    {"cPrefIcon",
     [](CheckRecord& r, CheckOutput&) {
       // Only the strings section's icon counts.
       if (r.structure.firstPassSection == FirstPassSection::Strings && !r.line.valueToken.empty()) {
         r.structure.hasPrefIcon = true;
       }
     }},
    {"cPrefIconID",
     [](CheckRecord& r, CheckOutput&) {
       // The first non-empty value stays, silently.
       if (r.identity.prefIconId.empty()) keepLast(r, r.identity.prefIconId, r.firstLines.prefIconId);
     }},
    {"cSwims", [](CheckRecord& r, CheckOutput&) { keepLast(r, r.identity.swims, r.firstLines.swims); }},
    {"water_idle",
     [](CheckRecord& r, CheckOutput&) {
       if (!r.line.valueToken.empty()) r.structure.hasWaterIdle = true;
     }},
    {"LCID", [](CheckRecord& r, CheckOutput&) { keepLast(r, r.identity.lcid, r.firstLines.lcid); }},
    {"Type", [](CheckRecord& r, CheckOutput&) { r.identity.typeSetting = r.line.valueToken; }},
    {"[]",
     [](CheckRecord& r, CheckOutput&) {
       enterSection(r, FirstPassSection::Other);
       r.structure.hasEmptySection = true;
       r.output->evidence(Evidence::EmptySectionHeader, r.line.lineNumber);
     }},
    {"[cCompatibleAnimals]",
     [](CheckRecord& r, CheckOutput&) {
       enterSection(r, FirstPassSection::Other);
       r.structure.hasCompatibleAnimals = true;
     }},
    {"[cSuitableObjects]", [](CheckRecord& r, CheckOutput&) { enterSection(r, FirstPassSection::SuitableObjects); }},
    {"[f/Characteristics/Strings]",
     [](CheckRecord& r, CheckOutput&) {
       enterSection(r, FirstPassSection::Strings);
       r.structure.hasStringsSection = true;
       r.output->evidence(Evidence::StringsHeader, r.line.lineNumber);
     }},
    {"[AmbientAnimsWater]",
     [](CheckRecord& r, CheckOutput&) {
       enterSection(r, FirstPassSection::Other);
       r.structure.hasAmbientAnimsWater = true;
     }},
    // 'v' lines are handled before the table is looked at: see dispatchFirstPassKey.
};

// The lines this pass acts on: the keys of its table, 'v' and every header.
// The behaviour settings and most other keys are none of these, and are
// passed over at their first two characters.
constexpr KeyOpenings kFirstPassOpenings = [] {
  KeyOpenings openings(kFirstPassKeys);
  openings.add("v");
  openings.addEveryKeyBeginning('[');
  return openings;
}();

constexpr KeyTable kFirstPassTable(kFirstPassKeys);
static_assert(kFirstPassTable.holdsEveryRule());

// Pair lines are most of a file, so their key is tested first: the look-up
// and the call through the table would cost as much as the pair itself.
// Only the lines whose key this pass reads need their value split; the
// others are done with once their key is known.
void dispatchFirstPassKey(CheckRecord& r, CheckOutput& out) {
  const std::string_view key = r.line.keyToken;
  if (key == "v") {
    readHabitatPair(r);
    return;
  }
  if (const KeyRule* rule = kFirstPassTable.find(key)) {
    splitValue(r.line);
    rule->handle(r, out);
    return;
  }
  // Any other header ends the section and a half-read pair; other keys change nothing.
  if (r.line.firstKeyChar == '[') enterSection(r, FirstPassSection::Other);
}

}  // namespace

void runFirstPass(CheckRecord& record, std::string_view animal, CheckOutput& out) {
  LineReader reader(animal);
  std::string_view text;
  while (reader.readLine(text)) {
    record.line.lineNumber = reader.lineNumber();
    record.line.lineBytes = reader.wholeLineBytes();
    if (splitPairOpening(record.line, text)) {
      readHabitatPair(record);
      continue;
    }
    const std::size_t keyStart = keyStartOf(text);
    if (keyStart == std::string_view::npos || !kFirstPassOpenings.mayBegin(text.data() + keyStart)) continue;
    splitKeyAt(record.line, text, keyStart);
    dispatchFirstPassKey(record, out);
  }
}

std::size_t firstPassKeyCount() { return std::size(kFirstPassKeys); }

std::string_view firstPassKey(std::size_t i) { return kFirstPassKeys[i].key; }
