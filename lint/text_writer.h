// The text form: one line per finding, as compilers print them, so that
// editors (VS Code's $gcc matcher, Vim's quickfix, Emacs' compilation mode,
// Notepad++'s NppExec) jump to the line:
//   PATH:LINE: error|warning|note: MESSAGE [ID]
// A finding about several lines names the first, and each further one on a
// line of its own as a note, up to kMostLinesShown lines in all, the last of
// which says how many more there are; a finding about no line is
// "PATH: warning: ...". A summary line ends the run. Names show their
// control characters (lint/shown_name.h) wherever they are written.
#pragma once

#include <cstdio>
#include <memory>

#include "lint/findings_writer.h"

struct TextStyle {
  bool colour = false;   // severities and locations in colour, as compilers colour them
  bool visible = false;  // the files' control characters in caret notation, for a terminal or colour
};

std::unique_ptr<FindingsWriter> makeTextWriter(std::FILE* out, TextStyle style);
