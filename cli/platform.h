// What the operating system needs before the checker writes anything, and
// where a temporary copy of an input may live.
#pragma once

#include <cstdio>

// Makes write failures visible as errors the checker can report.
void prepareProcess();

// A new, empty file for reading and writing in binary, removed when closed;
// null when none can be made.
std::FILE* openScratchFile();
