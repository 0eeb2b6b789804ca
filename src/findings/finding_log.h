// The findings of a run as data, kept for a front end that shows them beside
// the file (the linter, the page) and for the tests and the fuzzer.
//
// A FindingLog is a sink that keeps every finding it is told, with its
// lines, in arrays that grow as they need: the core itself allocates
// nothing, and no front end runs a check again for room. A front end that
// lists only so many findings says how many; the rest are still counted.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "findings/check_sink.h"
#include "findings/finding_kinds.h"

// The value or key a message names (a value is at most 8 characters, a key
// name fits too); for a note, the word as written, cut to this length.
using FindingArgument = FixedText<63>;
// The word a note suggests: a key or a section name.
using Suggestion = FixedText<31>;

struct LoggedFinding {
  FindingId id = FindingId::MissingFamily;
  std::uint8_t variant = 0;       // which of its kind's texts a note has
  std::uint64_t reportStart = 0;  // the finding's bytes in the report, its newline included;
  std::uint64_t reportEnd = 0;    // both where the report stood for a note, which it does not hold
  std::uint32_t firstLine = 0;    // its lines are FindingLog::lines[firstLine, firstLine + lineCount)
  std::uint32_t lineCount = 0;
  FindingArgument argument;
  Suggestion suggestion;         // notes only
  std::int32_t relatedLine = 0;  // notes only: the other line a note names, 0 for none
};

// A fix's edit as a front end keeps it (FixEdit, in check_sink.h, says what
// the fields mean).
struct LoggedEdit {
  std::int32_t line = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::string text;
};

// A fix as a front end keeps it: a certain fix, or one of a choice.
struct LoggedFix {
  std::uint32_t finding = 0;  // the index of the finding it mends in FindingLog::findings
  std::string label;
  bool choice = false;
  std::vector<LoggedEdit> edits;
};

class FindingLog : public CheckSink {
 public:
  static constexpr std::uint32_t kEveryFinding = UINT32_MAX;

  // Keeps the first listed findings; with keepReport, the report's bytes too.
  explicit FindingLog(std::uint32_t listed = kEveryFinding, bool keepReport = false)
      : listed_(listed), keepReport_(keepReport) {}

  bool wantsFindings() const override { return true; }
  void report(std::string_view bytes) override;
  void evidence(Evidence kind, std::int32_t line) override;
  void nameNear(FindingId kind, std::int32_t line) override;
  void finding(const Finding& finding) override;
  void fix(const FixOffer& fix) override;

  // The lines of a finding kept here, ascending, each once.
  std::span<const std::int32_t> linesOf(const LoggedFinding& finding) const {
    return {lines.data() + finding.firstLine, finding.lineCount};
  }
  // Every finding made was kept.
  bool listsAll() const { return findings.size() == made[0] + made[1] + made[2]; }

  std::vector<LoggedFinding> findings;
  // Line numbers, counted from 1 as an editor counts them.
  std::vector<std::int32_t> lines;
  // Every finding made, kept or not, by severity (error, warning, note).
  std::array<std::uint64_t, 3> made = {};
  // The fixes of the findings kept, in the order offered.
  std::vector<LoggedFix> fixes;
  // The report, when it is kept.
  std::string reportText;

 private:
  static constexpr std::size_t kEvidenceKinds = static_cast<std::size_t>(Evidence::IgnoredKeeperFood) + 1;

  std::uint32_t listed_;
  bool keepReport_;
  // The lines of each kind of evidence, in the order noted.
  std::array<std::vector<std::int32_t>, kEvidenceKinds> evidence_;
  // The lines whose names are near what findings of each kind miss.
  std::array<std::vector<std::int32_t>, kFindingKindCount> namesNear_;
  // Fixes offered ahead, for the next finding of each kind.
  std::array<std::vector<LoggedFix>, kFindingKindCount> fixesAhead_;
};

// bytes with the edits made, which are fixes' edits of those bytes, ascending
// by line and never overlapping; an edit of a line past the end changes
// nothing.
std::string applyEdits(std::string_view bytes, std::span<const LoggedEdit> edits);

// The finding's message as a front end shows it.
void formatFindingMessage(const LoggedFinding& finding, FixedText<511>& message);
