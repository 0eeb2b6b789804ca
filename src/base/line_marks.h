// Which line of the animal file each part of the report was written for.
//
// A front end that shows the file beside its report links the warnings
// printed while a line was being read to that line. It gives the run a
// stream for the marks; for every line whose reading printed something, the
// pass writes "START END LINE\n": the byte range of that output within the
// report and the line's number. The command line gives none, and then
// nothing is measured, so its reading costs one test a line.
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/check_record.h"

// Where the report stands before a line is handled; 0 when no marks are kept.
inline long reportOffset(const CheckRecord& record, std::FILE* out) {
  return record.run.lineMarks == nullptr ? 0 : std::ftell(out);
}

// Notes the output written since start as belonging to line lineNumber.
inline void markLine(const CheckRecord& record, std::FILE* out, long start, std::int32_t lineNumber) {
  if (record.run.lineMarks == nullptr) return;
  const long end = std::ftell(out);
  if (end > start) std::fprintf(record.run.lineMarks, "%ld %ld %d\n", start, end, static_cast<int>(lineNumber));
}
