#include "cli/platform.h"

#include <csignal>
#include <cstring>

// A reader that closes the pipe early would otherwise kill the process
// without a word; ignored, the failed write is reported like any other.
void prepareProcess() { std::signal(SIGPIPE, SIG_IGN); }

std::FILE* openScratchFile() { return std::tmpfile(); }

const char* describeWriteError(int error) { return std::strerror(error); }

// A terminal window belongs to the shell that runs the program.
bool ownsConsoleWindow() { return false; }
