#include "cli/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

// A reader that closes the pipe early, or a file-size limit reached while
// writing a scratch copy or the report, would otherwise kill the process
// without a word; ignored, the failed write is reported like any other.
void prepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

const char* scratchFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder == nullptr || folder[0] == '\0' ? "/tmp" : folder;
}

// mkstemp makes the file with O_EXCL and mode 0600, so no other user can
// read or swap it; its name is removed at once, so nothing is left behind
// however the run ends, even when it is killed.
std::FILE* openScratchFile() {
  char path[PATH_MAX];
  const int length = std::snprintf(path, sizeof path, "%s/animal-check-XXXXXX", scratchFolder());
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof path) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  const int descriptor = mkstemp(path);
  if (descriptor < 0) return nullptr;
  unlink(path);
  std::FILE* file = fdopen(descriptor, "w+b");
  if (file == nullptr) {
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return file;
}

bool openPipe(int& readEnd, std::FILE*& writeEnd) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  writeEnd = fdopen(ends[1], "w");
  if (writeEnd == nullptr) {
    const int error = errno;
    close(ends[0]);
    close(ends[1]);
    errno = error;
    return false;
  }
  readEnd = ends[0];
  return true;
}

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

const char* describeWriteError(int error) { return std::strerror(error); }

// A terminal window belongs to the shell that runs the program.
bool ownsConsoleWindow() { return false; }
