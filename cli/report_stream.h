// Where the report is written.
//
// To a file or a pipe the report goes straight, byte for byte. To a terminal
// it goes through a pipe to a thread of the program's own, which writes it
// on with its control characters made visible (cli/visible_text.h) as it
// comes. The core writes to a plain stream and needs no hook for this, and
// nothing of the report is kept on the way, so a report of any size reaches
// the terminal, and is seen as it is made.
#pragma once

#include <cstdio>
#include <thread>

struct ReportStream {
  std::FILE* out = nullptr;   // standard output
  std::FILE* pipe = nullptr;  // the pipe's writing end, only while out is a terminal
  std::thread shower;         // reads the pipe and writes to out
  int error = 0;              // the errno of the shower's first failed write to out
  std::FILE* stream() const { return pipe != nullptr ? pipe : out; }
};

// Starts a report to out, made visible on the way when visible is set. False,
// with errno set, when the pipe or its thread cannot be made.
bool openReportStream(ReportStream& report, std::FILE* out, bool visible);

// Ends the report: waits until the shower has written all of it, then
// flushes out. False, with errno set, when any of the report could not be
// written.
bool closeReportStream(ReportStream& report);
