// The check itself, in its fixed order, on streams that are already open.
//
// Every front end, the tests and the fuzzer run the check through this one
// function, so they exercise exactly the same sequence.
#pragma once

#include <cstdio>

#include "base/check_record.h"

struct FindingLog;

// What a front end asks of a run beyond the report.
struct RunOptions {
  // When set, every error and warning is logged here with its lines, and
  // then the near-misses, read from the animal file once more and linked to
  // the findings they explain; the report stays the same. Null for the
  // command line, which pays one pointer test a finding for it.
  FindingLog* findings = nullptr;
};

// Starts record afresh, prints the empty line, runs both passes with their
// findings, the description and the summary. animalFile must be at its
// start and able to rewind; description may be null and must rewind too
// when given. Neither stream is closed here. A read or rewind that fails
// stops the run after the step that met it, and the status says which file
// and why; a failure to read the file again for the near-misses is a fault
// of the animal file's reading.
RunStatus runCheck(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out,
                   const RunOptions& options = {});
