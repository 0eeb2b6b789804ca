// The language server's standard streams as the platform gives them, and
// what the platform does to a text file it reads.
//
// POSIX and Windows each have a file of their own beside this one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Makes standard input and output carry bytes as they are: Windows would
// otherwise turn the protocol's CR LF into LF and back.
void prepareServerStreams();

// Reads what standard input holds, up to size bytes, waiting for at least
// one: how many, 0 at its end, -1 when the read failed.
std::ptrdiff_t readServerInput(char* bytes, std::size_t size);

// Whether bytes wait on standard input already: a newer message is on its
// way, so a check of the text as it stands now would be overwritten.
bool serverInputWaiting();

// bytes as a check of the file on disk reads them: as they are on POSIX; on
// Windows as text mode reads them, CR LF as LF and nothing after a Ctrl-Z,
// as animal-check.exe and animal-lint.exe read files there.
void readAsTextFile(std::string& bytes);
// Whether readAsTextFile would change bytes.
bool textModeChanges(std::string_view bytes);
