// What the operating system needs before the checker writes anything, where a
// temporary copy of an input may live, the pipe a report for a terminal goes
// through, whether a stream is a terminal, and what differs when the program
// was started in a console window of its own.
#pragma once

#include <cstdio>

// Makes write failures visible as errors the checker can report, and on
// Windows lets the console show the UTF-8 names and texts the program prints.
void prepareProcess();

// The folder scratch files go to: $TMPDIR, or /tmp when it is unset or
// empty; on Windows the user's temporary folder. Named in messages when a
// scratch file cannot be made or written.
const char* scratchFolder();

// A new, empty, private file in scratchFolder() for reading and writing in
// binary, removed when closed at the latest; null with errno set when none
// can be made.
std::FILE* openScratchFile();

// A pipe within the program: readEnd a descriptor to read() from, writeEnd a
// stream that writes bytes as they are (no line ends added on Windows).
// False, with errno set, when none can be made.
bool openPipe(int& readEnd, std::FILE*& writeEnd);

// Why the last write failed, given the errno it left: the system's own words,
// with a closed pipe said as such on every system.
const char* describeWriteError(int error);

// True when the program was started in a console window that closes with it
// (on Windows: a file dropped onto the .exe in Explorer, or a double click),
// reading from and writing to that window. Never true when it runs in a
// console, a script or with its input or output redirected.
bool ownsConsoleWindow();

// Whether stream is a terminal (a console on Windows), where control
// characters would act instead of being shown.
bool isTerminal(std::FILE* stream);
