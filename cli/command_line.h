// The command line around the check: arguments, usage text, prompt, opening.
#pragma once

#include <cstdio>

struct StandardStreams {
  std::FILE* in;   // read only for the prompted path
  std::FILE* out;  // the whole report
  std::FILE* err;  // only for output that could not be written
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitCannotOpen = 1;
// An input file opened but a read or rewind of it failed.
inline constexpr int kExitCannotRead = 1;
inline constexpr int kExitCannotWrite = 2;

// Runs the checker as its main would and returns the exit status.
int runCommandLine(int argc, char** argv, StandardStreams streams);
