#include "cli/platform.h"

#include <csignal>

// A reader that closes the pipe early would otherwise kill the process
// without a word; ignored, the failed write is reported like any other.
void prepareProcess() { std::signal(SIGPIPE, SIG_IGN); }

std::FILE* openScratchFile() { return std::tmpfile(); }
