#include "lint/colour_terminal.h"

#include <cstdlib>
#include <cstring>

#include "io/platform.h"

// As gcc decides: a terminal that names itself dumb, or no kind at all,
// shows the sequences as text.
bool terminalShowsColour(std::FILE* stream) {
  const char* term = std::getenv("TERM");
  return isTerminal(stream) && term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0;
}
