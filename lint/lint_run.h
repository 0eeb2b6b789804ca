// animal-lint over the core: arguments, the files to check, one writer for
// the form asked for, and the exit status.
#pragma once

#include <cstdio>

#include "io/platform.h"

// Each status has one meaning for a script: 0 nothing reached the fail
// level (--fail-on); 1 something did; 2 the run itself went wrong: a usage
// error, a path that could not be read or checked (the other files are
// still checked), a folder with no animal file under it, or output that
// could not be written. 2 wins over 1.
inline constexpr int kLintClean = 0;
inline constexpr int kLintFoundFailure = 1;
inline constexpr int kLintTrouble = 2;

// Runs the linter as its main would and returns the exit status.
int runLint(int argc, char** argv, StandardStreams streams);

// What main does instead when the program was started without a standard
// output: says so on err and returns the status, since nothing it wrote
// could reach a reader.
int refuseClosedOutput(std::FILE* err);
