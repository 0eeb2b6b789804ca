// The text form: one line per finding, as compilers print them, so that
// editors (VS Code with the README's problem matcher, Vim's quickfix, Emacs'
// compilation mode, Notepad++'s NppExec) jump to the line:
//   PATH:LINE: error|warning|note: MESSAGE [ID]
// A file's findings are listed by line. A finding about several lines is
// listed at the first and names the others in its message, "(also lines 9
// and 12)", up to kMostLinesShown lines and then how many more; one about
// the whole file is listed at line 1. So every line is one finding at a
// place in the file, and the summary line that ends the run counts the
// lines a reader sees. Names show their control characters
// (lint/shown_name.h) wherever they are written.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

#include "lint/findings_writer.h"

// A file's findings are kept until it ends, to be listed by line; a file
// with more is listed this many at a time, each part by line, so that a
// file dense with findings costs bounded memory.
inline constexpr std::size_t kMostFindingsSorted = 10000;

struct TextStyle {
  bool colour = false;   // severities and locations in colour, as compilers colour them
  bool visible = false;  // the files' control characters in caret notation, for a terminal or colour
};

std::unique_ptr<FindingsWriter> makeTextWriter(std::FILE* out, TextStyle style);
