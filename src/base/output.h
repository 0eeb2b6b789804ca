// Writing report lines to the stream a run was given.
#pragma once

#include <cstdio>

// A fixed text as one line, the newline added.
inline void printLine(std::FILE* out, const char* text) {
  std::fputs(text, out);
  std::fputc('\n', out);
}
