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
  // The finding counted from 0 in the order made, for findingLine.
  std::uint32_t number = 0;
  // An error's or warning's line as the report prints it, without its
  // prefix and newline; a note's message with its words in place.
  std::string_view message;
  // The value or key the message names; for a note, the word as written.
  std::string_view argument;
  std::string_view suggestion;  // notes only: the word meant
  // The finding's line in the report, its newline included; both equal for
  // a note, which the report does not hold.
  std::uint64_t reportStart = 0;
  std::uint64_t reportEnd = 0;
  // The lines of the file it is about, counted from 1 (0 stands for none),
  // and the kinds of evidence whose every line it is about too.
  std::span<const std::int32_t> lines;
  std::span<const Evidence> evidence;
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
  virtual void finding(const Finding& /*finding*/) {}
  // One more line of a finding made earlier, which may be one it holds
  // already; they come in file order but for a few.
  virtual void findingLine(std::uint32_t /*number*/, std::int32_t /*line*/) {}
  // The exhibit the summary described; its names hold only during the call.
  virtual void exhibitPlanned(const ExhibitPlan& /*plan*/) {}

 protected:
  ~CheckSink() = default;
};
