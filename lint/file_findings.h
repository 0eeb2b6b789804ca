// One file's findings as the linter and its tests use them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding_kinds.h"
#include "findings/finding_log.h"

// A fix the core offers for a finding, as edits of the file's bytes
// (findings/finding_log.h): a certain fix, or one of a choice.
using FileFix = LoggedFix;
using FileEdit = LoggedEdit;

struct FileFinding {
  FindingId id;
  std::string message;              // without the report's prefix and newline
  std::vector<std::int32_t> lines;  // ascending
  std::string suggestion;           // notes only; empty for none
  std::vector<FileFix> fixes;
};

struct FileFindings {
  std::vector<FileFinding> findings;  // errors and warnings in the report's order, then notes in file order
};

// Checks the bytes of an animal file, and of its description when there is
// one, with every finding kept.
FileFindings checkWithFindings(std::string_view animal, const std::string_view* description = nullptr);
