#include "lint/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

bool openClosedStandardDescriptors() {
  bool outputClosed = false;
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1) continue;
    if (descriptor == STDOUT_FILENO) outputClosed = true;
    // open takes the lowest free number, and every lower one is open by now.
    open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
  return outputClosed;
}
