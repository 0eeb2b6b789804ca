// What the operating system needs before the checker writes anything, where
// a temporary copy of an input may live, and whether a stream is a terminal.
#pragma once

#include <cstdio>
#include <string>

// Makes write failures visible as errors the checker can report.
void prepareProcess();

// The folder scratch files go to: $TMPDIR, or /tmp when it is unset or
// empty; on Windows the user's temporary folder. Named in messages when a
// scratch file cannot be made or written.
std::string scratchFolder();

// A new, empty, private file in scratchFolder() for reading and writing in
// binary, removed when closed at the latest; null with errno set when none
// can be made.
std::FILE* openScratchFile();

// Whether stream is a terminal (a console on Windows), where control
// characters would act instead of being shown.
bool isTerminal(std::FILE* stream);
