#include "passes/first_pass.h"

#include <string_view>

#include "base/line_marks.h"
#include "base/line_reader.h"
#include "passes/key_table.h"

namespace {

using Handler = void (*)(CheckRecord&, std::FILE*);

struct KeyRule {
  std::string_view key;
  Handler handle;
};

// The first value that is not empty is kept; any later value that differs
// as text, an empty one included, is warned about and ignored.
void keepFirstNonEmpty(SettingText& field, const SettingText& value, const char* warning, std::FILE* out) {
  if (field.empty()) {
    field = value;
  } else if (!(value == field)) {
    std::fprintf(out, "%s\n", warning);
  }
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
  r.structure.habitatValues[pairs.pendingObjectId - kFirstHabitatId] = value;
  if (value > r.structure.maxHabitatValue) r.structure.maxHabitatValue = value;
}

// The keys this pass reads, each with what its line does.
constexpr KeyRule kFirstPassKeys[] = {
    {"cAnimalDensity",
     [](CheckRecord& r, std::FILE* out) {
       keepFirstNonEmpty(r.identity.animalDensity, r.line.valueToken,
                         "*** Warning: There are different cAnimalDensity settings.", out);
     }},
    {"cBashStrength", [](CheckRecord& r, std::FILE*) { r.identity.bashStrength = r.line.valueToken; }},
    {"cFamily", [](CheckRecord& r, std::FILE*) { r.identity.family = r.line.valueToken; }},
    {"cGenus", [](CheckRecord& r, std::FILE*) { r.identity.genus = r.line.valueToken; }},
    {"cHabitat", [](CheckRecord& r, std::FILE*) { r.identity.habitat = r.line.valueToken; }},
    {"cNameID", [](CheckRecord& r, std::FILE*) { r.identity.nameId = r.line.valueToken; }},
    {"cNumberAnimalsMax", [](CheckRecord& r, std::FILE*) { r.identity.numberAnimalsMax = r.line.valueToken; }},
    {"cNumberAnimalsMin",
     [](CheckRecord& r, std::FILE* out) {
       keepFirstNonEmpty(r.identity.numberAnimalsMin, r.line.valueToken,
                         "*** Warning: There are different cNumberAnimalsMin settings.", out);
     }},
    {"cPrefIcon",
     [](CheckRecord& r, std::FILE*) {
       // Only the strings section's icon counts.
       if (r.structure.firstPassSection == FirstPassSection::Strings && !r.line.valueToken.empty()) {
         r.structure.hasPrefIcon = true;
       }
     }},
    {"cPrefIconID",
     [](CheckRecord& r, std::FILE*) {
       // The first non-empty value stays, silently.
       if (r.identity.prefIconId.empty()) r.identity.prefIconId = r.line.valueToken;
     }},
    {"cSwims", [](CheckRecord& r, std::FILE*) { r.identity.swims = r.line.valueToken; }},
    {"water_idle",
     [](CheckRecord& r, std::FILE*) {
       if (!r.line.valueToken.empty()) r.structure.hasWaterIdle = true;
     }},
    {"LCID", [](CheckRecord& r, std::FILE*) { r.identity.lcid = r.line.valueToken; }},
    {"Type", [](CheckRecord& r, std::FILE*) { r.identity.typeSetting = r.line.valueToken; }},
    {"[]",
     [](CheckRecord& r, std::FILE*) {
       enterSection(r, FirstPassSection::Other);
       r.structure.hasEmptySection = true;
     }},
    {"[cCompatibleAnimals]",
     [](CheckRecord& r, std::FILE*) {
       enterSection(r, FirstPassSection::Other);
       r.structure.hasCompatibleAnimals = true;
     }},
    {"[cSuitableObjects]", [](CheckRecord& r, std::FILE*) { enterSection(r, FirstPassSection::SuitableObjects); }},
    {"[f/Characteristics/Strings]",
     [](CheckRecord& r, std::FILE*) {
       enterSection(r, FirstPassSection::Strings);
       r.structure.hasStringsSection = true;
     }},
    {"[AmbientAnimsWater]",
     [](CheckRecord& r, std::FILE*) {
       enterSection(r, FirstPassSection::Other);
       r.structure.hasAmbientAnimsWater = true;
     }},
    // 'v' lines are handled before the table is looked at: see dispatchFirstPassKey.
};

constexpr KeyTable kFirstPassTable(kFirstPassKeys);
static_assert(kFirstPassTable.placesEveryKey());

// The lines this pass acts on: the keys of its table, 'v' and every header.
// The behaviour settings and most other keys are none of these, and are
// passed over at their first two characters.
constexpr KeyOpenings kFirstPassOpenings = [] {
  KeyOpenings openings(kFirstPassKeys);
  openings.add("v");
  openings.addEveryKeyBeginning('[');
  return openings;
}();

// Pair lines are most of a file, so their key is tested first: the look-up
// and the call through the table would cost as much as the pair itself.
// Only the lines whose key this pass reads need their value split; the
// others are done with once their key is known.
void dispatchFirstPassKey(CheckRecord& r, std::FILE* out) {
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

void runFirstPass(CheckRecord& record, std::FILE* animalFile, std::FILE* out) {
  LineReader reader(animalFile);
  std::string_view text;
  while (reader.readLine(text)) {
    // A pair line prints nothing in this pass, so it needs no mark.
    if (splitPairOpening(record.line, text)) {
      readHabitatPair(record);
      continue;
    }
    const std::size_t keyStart = keyStartOf(text);
    if (keyStart == std::string_view::npos || !kFirstPassOpenings.mayBegin(text.data() + keyStart)) continue;
    splitKeyAt(record.line, text, keyStart);
    const long start = reportOffset(record, out);
    dispatchFirstPassKey(record, out);
    markLine(record, out, start, reader.lineNumber());
  }
  if (reader.failed()) noteReadFault(record.run, ReadFault::AnimalRead, reader.error());
}
