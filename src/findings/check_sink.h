// Where a run sends what it makes: the report's bytes, each finding with its
// lines, and the lines the passes note as evidence.
//
// The core writes to a sink its caller gives it and keeps nothing of what
// it sends: the command line's sink writes the bytes on as they come, the
// linter's and the page's keep the findings (findings/finding_log.h). Every
// call has a body that does nothing, so a sink says only what it wants.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "findings/finding_kinds.h"

struct ExhibitPlan;

// One finding as the run makes it. The views hold only during the call.
struct Finding {
  FindingId id = FindingId::MissingFamily;
  // The finding counted from 0 in the order made, for the fixes offered
  // for it.
  std::uint32_t number = 0;
  // An error's or warning's line as the report prints it, without its
  // prefix and newline; a note's message with its words in place.
  std::string_view message;
  // The value or key the message names; for a note, the word as written.
  std::string_view argument;
  std::string_view suggestion;   // notes only: the word meant
  std::uint8_t variant = 0;      // notes only: which of its kind's texts
  std::int32_t relatedLine = 0;  // notes only: the other line it names, 0 for none
  // The finding's line in the report, its newline included; both equal for
  // a note, which the report does not hold.
  std::uint64_t reportStart = 0;
  std::uint64_t reportEnd = 0;
  // The lines of the file it is about, counted from 1 (0 stands for none),
  // and the kinds of evidence whose every line it is about too. A kind that
  // misses a name (FindingKind::missing) is about every line told by
  // nameNear for it as well. A finding is whole when it is told: nothing is
  // added to it later but the fixes that follow it.
  std::span<const std::int32_t> lines;
  std::span<const std::int32_t> moreLines;  // lines too, held in an array
  std::span<const Evidence> evidence;
};

// A change to the file's bytes: on line (from 1), the bytes [start, end) of
// the line as the file holds it, its ending included, replaced by text. An
// edit that ends past the line's text takes its line break too, so
// removing a line is the edit of all its bytes.
struct FixEdit {
  std::int32_t line = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::string_view text;
};

// A fix: a few edits, never on a line read in pieces, and never a guess at
// a value. A choice is one of several alternatives (keep this line or that
// one), which only a person picks.
struct FixOffer {
  // The number of the finding it mends, told before; kAhead for the next
  // finding of kind, which the run makes later (a fix the reading finds
  // before the whole file has been read for the finding).
  static constexpr std::uint32_t kAhead = UINT32_MAX;
  std::uint32_t finding = 0;
  FindingId kind = FindingId::MissingFamily;
  std::string_view label;  // what it does, in the file's own bytes
  bool choice = false;
  std::span<const FixEdit> edits;  // ascending by line, never overlapping
};

class CheckSink {
 public:
  // Whether the run tells findings and evidence and looks for notes; the
  // command line wants only the report, and pays nothing for the rest.
  virtual bool wantsFindings() const { return false; }
  // The next bytes of the report: the report is all of them in order.
  virtual void report(std::string_view /*bytes*/) {}
  // Evidence of kind stands at line: sent before every finding about it.
  virtual void evidence(Evidence /*kind*/, std::int32_t /*line*/) {}
  // The name on line is likely misspelt for the one a finding of kind
  // misses (FindingKind::missing): sent before any such finding, in file
  // order, so that the finding is about that line too.
  virtual void nameNear(FindingId /*kind*/, std::int32_t /*line*/) {}
  virtual void finding(const Finding& /*finding*/) {}
  // A fix for a finding told before, or for the next of its kind; its views
  // hold only during the call.
  virtual void fix(const FixOffer& /*fix*/) {}
  // The exhibit the summary described; its names hold only during the call.
  virtual void exhibitPlanned(const ExhibitPlan& /*plan*/) {}

 protected:
  ~CheckSink() = default;
};
