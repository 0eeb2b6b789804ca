// Checking one target: reading its files as the command line reads them,
// the check with every finding, and the animal file's encoding.
#pragma once

#include <string>

#include "check/check.h"
#include "io/input.h"
#include "lint/file_discovery.h"
#include "lint/file_findings.h"
#include "lint/text_encoding.h"

// A target's files, read whole.
struct TargetFiles {
  bool readable = false;  // the animal file, and its description when it has one, are read
  Input animal;
  Input description;
  bool described = false;  // the description was read; one that cannot be opened is none
  FileTraits traits;       // of the animal file
  // Why the target could not be read, as the command line words its input
  // faults ("could not read PATH: REASON"); empty when nothing went wrong.
  std::string trouble;

  CheckInputs inputs() const { return {animal.bytes.view(), description.bytes.view(), described}; }
};

TargetFiles readTarget(const LintTarget& target);

struct TargetResult {
  bool checked = false;  // findings hold the file's errors and warnings (and notes)
  FileFindings findings;
  FileTraits traits;
  std::string trouble;  // as TargetFiles says it
};

// readTarget and a check with every finding kept.
TargetResult checkTarget(const LintTarget& target);
