// The check itself, in its fixed order, on streams that are already open.
//
// The command line, the tests and the fuzzer all run the check through this
// one function, so they exercise exactly the same sequence.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Prints the empty line, runs both passes with their findings, the
// description and the summary. animalFile must be at its start and able to
// rewind; description may be null and must rewind too when given. Neither
// stream is closed here. False when a read or rewind failed: the run stops
// after the step that met it, and record.run says which file and why.
bool runCheck(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out);

struct FindingLog;

// runCheck with every error and warning logged in log with its lines, and
// then the near-misses, read from animalFile once more and linked to the
// findings they explain. The report is the same as runCheck's. A failure to
// read the file again is a fault of the animal file's reading.
bool runCheckWithFindings(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out,
                          FindingLog& log);
