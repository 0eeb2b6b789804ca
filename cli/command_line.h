// The command line around the check: arguments, usage text, prompt, opening.
#pragma once

#include "io/platform.h"

// Few statuses, each with one remedy: 0 the report (or the usage text) is
// complete; 1 an input could not be used, whatever the cause (the message on
// standard error, or the "could not be opened" line, says which file and
// why); 2 the report did not reach its reader. 2 wins over 1: a report
// that was lost matters more than why it stopped.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCannotOpen = 1;
// An input opened but could not be read, was too large, or changed while it
// was read; no report is written then, only the message.
inline constexpr int kExitCannotRead = 1;
inline constexpr int kExitCannotWrite = 2;

// Runs the checker as its main would and returns the exit status.
int runCommandLine(int argc, char** argv, StandardStreams streams);
