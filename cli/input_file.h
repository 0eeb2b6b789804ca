// Opening the files the checker reads.
#pragma once

#include <cstdio>

// Opens path for reading in text mode. Null when it cannot be opened or
// names a directory: a directory would otherwise read as an empty file on
// some systems and get a full report of missing settings.
std::FILE* openInputFile(const char* path);

// A stream with the same bytes as file that can be rewound. Regular files are
// returned as they are; a pipe or terminal is copied into a temporary file
// first, so a second reading sees what the first saw. On success file now
// belongs to the result; null (with file closed) when no copy could be made.
std::FILE* makeRewindable(std::FILE* file);
