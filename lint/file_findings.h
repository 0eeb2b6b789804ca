// One file's findings as the linter and its tests use them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding_kinds.h"

// A change to a file's bytes: on line (from 1), the bytes [start, end)
// replaced by text. Offsets count bytes of the line as the file holds it,
// its ending included, so an edit that ends past the line's text takes its
// line break too; removing a line is the edit of all its bytes.
struct FileEdit {
  std::int32_t line = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::string text;
};

// A fix the core offers for a finding. A choice is one of several
// alternatives (keep this line or that one), which only a person picks;
// every other fix is certain.
struct FileFix {
  std::string label;  // what it does, in the file's own bytes, as "Rename cFamilly to cFamily"
  bool choice = false;
  std::vector<FileEdit> edits;  // ascending by line, never overlapping
};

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
