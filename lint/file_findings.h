// One file's findings as the linter and the tests use them: the core's log
// over storage that grows until everything fits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/check_record.h"
#include "findings/finding_log.h"

struct FileFinding {
  FindingId id;
  std::string message;              // without the report's prefix and newline
  std::string reportText;           // the bytes of the report it printed, its newline included; empty for a note
  std::vector<std::int32_t> lines;  // ascending
  std::string suggestion;           // notes only; empty for none
};

struct FileFindings {
  bool complete = false;  // false when a read or seek failed (see fault), or the scratch file
  ReadFault fault = ReadFault::None;
  bool scratchFault = false;          // the scratch file the report is written to could not be made
  int error = 0;                      // errno of that failure
  std::string report;                 // the report exactly as the command line prints it
  std::vector<FileFinding> findings;  // errors and warnings in the report's order, then notes in file order
};

// Checks files one after another with every finding logged, writing each
// report to one scratch file made at the first check and kept until the
// checker is gone, so that a pack costs one scratch file, not one a file.
class FindingsChecker {
 public:
  FindingsChecker() = default;
  FindingsChecker(const FindingsChecker&) = delete;
  FindingsChecker& operator=(const FindingsChecker&) = delete;
  ~FindingsChecker();

  // Checks animal (and description, which may be null); both streams must
  // be able to seek, and are read from their start.
  FileFindings check(std::FILE* animal, std::FILE* description);

 private:
  std::FILE* scratch_ = nullptr;
};

// One check with a checker of its own.
FileFindings checkWithFindings(std::FILE* animal, std::FILE* description);
