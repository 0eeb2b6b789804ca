// The forms animal-lint prints its findings in: one writer per form, fed
// one file at a time and each file one finding at a time, so that a pack
// of any size, and a file of any number of findings, is written as it is
// checked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "findings/finding_kinds.h"
#include "findings/finding_log.h"
#include "lint/text_encoding.h"

// One checked file as the writers see it at its start; a writer copies what
// it keeps of it.
struct CheckedFile {
  std::string_view shown;             // the animal file's path as reported
  std::string_view shownDescription;  // empty: none
  const std::filesystem::path& animal;
  TextEncoding encoding;   // of the animal file, for the forms that decode
  std::int32_t lineCount;  // of the animal file, for a finding about the whole file
  // The animal file's bytes, for the forms that place a fix's edits in the
  // file; they hold until the file ends.
  std::string_view bytes = {};
};

// One finding of the file being written; what it refers to lives until the
// writer returns.
struct FindingView {
  FindingId id;
  std::string_view message;             // in the file's encoding, without prefix or newline
  std::span<const std::int32_t> lines;  // ascending; empty: about the whole file
  std::string_view suggestion;          // notes only; empty for none
  // How many lines it is about: lines may hold only the first of them.
  std::size_t lineCount = 0;
  std::span<const LoggedFix> fixes = {};
};

// How many of the lines of finding lie beyond the first shown of them.
inline std::size_t linesBeyond(const FindingView& finding, std::size_t shown) {
  return std::max(finding.lineCount, finding.lines.size()) - shown;
}

// Every form names at most this many of a finding's lines and then says how
// many more there are, so that a finding about millions of lines costs its
// reader one screen, and the writers a bounded amount of memory.
inline constexpr std::size_t kMostLinesShown = 100;

// What the whole run found.
struct LintTotals {
  int files = 0;  // files checked
  int errors = 0;
  int warnings = 0;
  int notes = 0;
  int unreadable = 0;  // paths that could not be read or checked
};

class FindingsWriter {
 public:
  virtual ~FindingsWriter() = default;
  virtual void beginFile(const CheckedFile& file) = 0;
  virtual void writeFinding(const FindingView& finding) = 0;
  // Ends the file begun last; also after a finding could not be written.
  virtual void endFile() = 0;
  // A path that could not be read or checked, with why (already said on
  // standard error); for the forms that record it.
  virtual void noteTrouble(std::string_view /*shown*/, const std::filesystem::path& /*path*/,
                           std::string_view /*message*/) {}
  // Ends the output.
  virtual void finish(const LintTotals& totals) = 0;
};
