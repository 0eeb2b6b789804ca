#include "passes/pair_lines.h"

#include "base/line_reader.h"
#include "exhibit/object_preferences.h"
#include "exhibit/terrain_allocation.h"
#include "findings/check_output.h"
#include "findings/fixes.h"

namespace {

void reportAtLine(const CheckRecord& r, CheckOutput& out, FindingId id, std::string_view argument = {}) {
  out.reportFinding(id, argument, {{r.line.lineNumber}});
}

// A line that fails these tests counts as neither line of a pair.
bool isWellFormedPairLine(const CheckRecord& r, CheckOutput& out) {
  const PairLineFault fault = pairLineFault(r.line);
  if (fault == PairLineFault::MissingEquals) reportAtLine(r, out, FindingId::PairMissingEquals);
  if (fault == PairLineFault::NoSpaceAfterEquals) {
    reportAtLine(r, out, FindingId::PairNoSpaceAfterEquals);
    offerSpaceAfterEquals(out, r.line);
  }
  return fault == PairLineFault::None;
}

// A value must start with a digit or '-', or the pair is dropped. Later
// characters that are not digits are warned about once, and the value is
// still used for what atoi makes of it.
bool isUsablePairValue(const CheckRecord& r, CheckOutput& out) {
  const SettingText& value = r.line.valueToken;
  if (!isDigit(value[0]) && value[0] != '-') {
    reportAtLine(r, out, FindingId::PairValueNotNumber, value.view());
    return false;
  }
  for (std::size_t i = 1; i < value.size(); ++i) {
    if (!isDigit(value[i])) {
      reportAtLine(r, out, FindingId::PairValueNotNumber, value.view());
      break;
    }
  }
  return true;
}

// The animal's own family, genus, name id and type may appear among the ids;
// their values are compared as text, in every section, whatever the value.
void recordIdentityValues(CheckRecord& r, std::int32_t pairValue) {
  PairState& pairs = r.pairs;
  SecondPassLines& lines = r.secondLines;
  const struct {
    const SettingText& setting;
    std::int32_t& value;
    std::int32_t& line;
  } identities[] = {
      {r.identity.family, pairs.familyPairValue, lines.familyPair},
      {r.identity.genus, pairs.genusPairValue, lines.genusPair},
      {r.identity.nameId, pairs.nameIdPairValue, lines.nameIdPair},
      {r.identity.typeSetting, pairs.typePairValue, lines.typePair},
  };
  for (const auto& identity : identities) {
    if (!(pairs.pendingPairId == identity.setting)) continue;
    identity.value = pairValue;
    identity.line = r.line.lineNumber;
  }
}

void completePair(CheckRecord& r, CheckOutput& out) {
  PairState& pairs = r.pairs;
  pairs.pairPending = false;
  if (!isUsablePairValue(r, out)) return;
  const std::int32_t pairValue = numberOf(r.line.valueToken);
  recordIdentityValues(r, pairValue);
  if (pairValue <= 0) return;
  const std::int32_t id = numberOf(pairs.pendingPairId);
  switch (r.behavior.secondPassSection) {
    case SecondPassSection::CompatibleTerrain:
      tallyTerrain(r, id, pairValue);
      r.output->evidence(Evidence::TalliedTerrain, r.line.lineNumber);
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

void readPairLine(CheckRecord& record, CheckOutput& out) {
  if (!isWellFormedPairLine(record, out)) return;
  if (!record.pairs.pairPending) {
    // Copied by assign, word and length as they were written: a copy of the
    // whole object would wait for those writes on every pair.
    record.pairs.pendingPairId.assign(record.line.valueToken);
    record.pairs.pairPending = true;
    return;
  }
  completePair(record, out);
}
