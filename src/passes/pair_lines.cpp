#include "passes/pair_lines.h"


#include "base/line_reader.h"
#include "base/output.h"
#include "exhibit/object_preferences.h"
#include "exhibit/terrain_allocation.h"

namespace {

// A line that fails these tests counts as neither line of a pair.
bool isWellFormedPairLine(const LineTokens& line, std::FILE* out) {
  if (line.charAfterKey != '=') {
    printLine(out, "*** Warning: 'v' is missing an '=' after it.");
    return false;
  }
  const std::size_t afterEquals = line.afterKeyPos + 1;
  if (afterEquals >= line.text.size() || !isBlank(line.text[afterEquals])) {
    printLine(out, "*** Warning: Recommend space after '=' in 'v ='.");
    return false;
  }
  return true;
}

void warnNotANumber(const SettingText& value, std::FILE* out) {
  std::fprintf(out, "*** Warning: 'v =' value of '%s' is not a valid number.\n", value.c_str());
}

// A value must start with a digit or '-', or the pair is dropped. Later
// characters that are not digits are warned about once, and the value is
// still used for what atoi makes of it.
bool isUsablePairValue(const SettingText& value, std::FILE* out) {
  if (!isDigit(value[0]) && value[0] != '-') {
    warnNotANumber(value, out);
    return false;
  }
  for (std::size_t i = 1; i < value.size(); ++i) {
    if (!isDigit(value[i])) {
      warnNotANumber(value, out);
      break;
    }
  }
  return true;
}

// The animal's own family, genus, name id and type may appear among the ids;
// their values are compared as text, in every section, whatever the value.
void recordIdentityValues(CheckRecord& r, std::int32_t pairValue) {
  PairState& pairs = r.pairs;
  const SettingText& id = pairs.pendingPairId;
  if (id == r.identity.family) pairs.familyPairValue = pairValue;
  if (id == r.identity.genus) pairs.genusPairValue = pairValue;
  if (id == r.identity.nameId) pairs.nameIdPairValue = pairValue;
  if (id == r.identity.typeSetting) pairs.typePairValue = pairValue;
}

void completePair(CheckRecord& r, std::FILE* out) {
  PairState& pairs = r.pairs;
  pairs.pairPending = false;
  if (!isUsablePairValue(r.line.valueToken, out)) return;
  const std::int32_t pairValue = numberOf(r.line.valueToken);
  recordIdentityValues(r, pairValue);
  if (pairValue <= 0) return;
  const std::int32_t id = numberOf(pairs.pendingPairId);
  switch (r.behavior.secondPassSection) {
    case SecondPassSection::CompatibleTerrain:
      tallyTerrain(r, id, pairValue);
      break;
    case SecondPassSection::SuitableObjects:
      // As text, whether or not the catalogue knows the id.
      if (pairs.pendingPairId == r.identity.prefIconId) pairs.prefIconListed = true;
      tallyObject(r, id, pairValue);
      break;
    case SecondPassSection::English:
    case SecondPassSection::Other:
      break;
  }
}

}  // namespace

void readPairLine(CheckRecord& record, std::FILE* out) {
  if (!isWellFormedPairLine(record.line, out)) return;
  if (!record.pairs.pairPending) {
    // Copied by assign, word and length as they were written: a copy of the
    // whole object would wait for those writes on every pair.
    record.pairs.pendingPairId.assign(record.line.valueToken);
    record.pairs.pairPending = true;
    return;
  }
  completePair(record, out);
}
