// Checking one target: reading its files as the command line reads them,
// the check with every finding, and the animal file's encoding.
#pragma once

#include <string>

#include "lint/file_discovery.h"
#include "lint/file_findings.h"
#include "lint/text_encoding.h"

struct TargetResult {
  bool checked = false;  // findings hold the file's errors and warnings (and notes)
  FileFindings findings;
  FileTraits traits;
  // Why the target could not be read or checked, as the command line words
  // its input faults ("could not read PATH: REASON"); empty when nothing
  // went wrong.
  std::string trouble;
};

TargetResult checkTarget(const LintTarget& target);
