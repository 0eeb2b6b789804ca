// The forms animal-lint prints its findings in: one writer per form, fed
// one file at a time, so a pack of any size is written as it is checked.
#pragma once

#include <filesystem>
#include <string_view>

#include "lint/file_findings.h"
#include "lint/text_encoding.h"

// One checked file as the writers see it.
struct CheckedFile {
  std::string_view shown;             // the animal file's path as reported
  std::string_view shownDescription;  // empty: none
  const std::filesystem::path& animal;
  const FileFindings& findings;
  TextEncoding encoding;   // of the animal file, for the forms that decode
  std::int32_t lineCount;  // of the animal file, for a finding about the whole file
};

// What the whole run found.
struct LintTotals {
  int files = 0;  // files checked
  int errors = 0;
  int warnings = 0;
  int notes = 0;
  int unreadable = 0;  // paths that could not be read
};

class FindingsWriter {
 public:
  virtual ~FindingsWriter() = default;
  virtual void writeFile(const CheckedFile& file) = 0;
  // A path that could not be read or checked, with why (already said on
  // standard error); for the forms that record it.
  virtual void noteTrouble(std::string_view /*shown*/, const std::filesystem::path& /*path*/,
                           std::string_view /*message*/) {}
  // Ends the output.
  virtual void finish(const LintTotals& totals) = 0;
};
