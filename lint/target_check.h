// Checking one target: opening its files as the command line opens them,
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
  // Why the target could not be read or checked whole, as the command line
  // words its input faults ("could not read PATH: REASON"); empty when
  // nothing went wrong. A description that could not be read after the
  // findings were made leaves them checked.
  std::string trouble;
};

// checker is the run's, so the files of a pack share its scratch file.
TargetResult checkTarget(const LintTarget& target, FindingsChecker& checker);
