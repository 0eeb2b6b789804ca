// The text form: one line per finding, as compilers print them, so that
// editors (VS Code's $gcc matcher, Vim's quickfix, Emacs' compilation mode,
// Notepad++'s NppExec) jump to the line:
//   PATH:LINE: error|warning|note: MESSAGE [ID]
// A finding about several lines names the first, and each further one on a
// line of its own as a note; a finding about no line is "PATH: warning: ...".
// A summary line ends the run.
#pragma once

#include <cstdio>
#include <memory>

#include "lint/findings_writer.h"

struct TextStyle {
  bool colour = false;   // severities and locations in colour, as compilers colour them
  bool visible = false;  // control characters in caret notation, for a terminal
};

std::unique_ptr<FindingsWriter> makeTextWriter(std::FILE* out, TextStyle style);
