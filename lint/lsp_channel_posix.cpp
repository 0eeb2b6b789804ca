/*
 * Reads input with read and poll; the text-mode functions leave bytes alone, since POSIX has no
 * text mode.
 */
#include "lint/lsp_channel.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

void prepareServerStreams() {}

std::ptrdiff_t readServerInput(char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, bytes, size);
    // A signal that interrupts the read is no failure, so the read is tried again.
    if (count >= 0 || errno != EINTR) return count;
  }
}

bool serverInputWaiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP)) != 0;
}

void readAsTextFile(std::string&) {}

bool textModeChanges(std::string_view) { return false; }
