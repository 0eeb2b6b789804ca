// Where the report is written.
//
// To a file or a pipe the report goes straight, byte for byte. To a terminal
// it goes to a scratch file first, copied to the terminal with its control
// characters made visible (cli/visible_text.h) when the run ends: the core
// writes to a plain stream and needs no hook for this, and a run is over in
// milliseconds, so nothing is seen later than it would be.
#pragma once

#include <cstdio>

struct ReportStream {
  std::FILE* out = nullptr;      // standard output
  std::FILE* scratch = nullptr;  // only while out is a terminal
  std::FILE* stream() const { return scratch != nullptr ? scratch : out; }
};

// Starts a report to out, through a scratch file when visible is set. False,
// with errno set, when that scratch file cannot be made.
bool openReportStream(ReportStream& report, std::FILE* out, bool visible);

// Copies the scratch file, if any, to out and closes it, then flushes out.
// False, with errno set, when any of the report could not be written.
bool closeReportStream(ReportStream& report);
