// animal-lint over the core: arguments, the files to check, one writer for
// the form asked for, and the exit status.
#pragma once

#include "io/platform.h"

// Each status has one meaning for a script: 0 nothing reached the fail
// level (--fail-on); 1 something did; 2 the run itself went wrong: a usage
// error, a path that could not be read (the other files are still
// checked), or output that could not be written. 2 wins over 1.
inline constexpr int kLintClean = 0;
inline constexpr int kLintFoundFailure = 1;
inline constexpr int kLintTrouble = 2;

// Runs the linter as its main would and returns the exit status.
int runLint(int argc, char** argv, StandardStreams streams);
