// Near-misses: lines the checker reads otherwise than the modder meant.
//
// A key one or two letters from a setting the checker reads, a section
// header near a known one, 'V' for 'v', a list section that ends on half a
// pair, characters after a number, a setting written again with another
// value, a line longer than the checker reads at once, line ends of a
// carriage return alone, a byte order mark, a UTF-16 file. The
// command line never looks for them; a front end that shows notes reads
// the file once more for them, after the check, with the same reader and
// splitter as the passes, so a note speaks of exactly the lines they saw.
// A note is made only where the checker's reading and the likely intent
// differ: a name the checker does not know and that is near none it does
// is no note, nor is a known name the file sets elsewhere, nor a name that
// looks like one of its own (a known name with another word after it, or
// with a negating prefix).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "findings/finding_log.h"

// Reads animalFile from its start to its end twice and logs a note for
// each near-miss. False on a read or seek error, with errno in *error.
bool findNearMisses(std::FILE* animalFile, FindingLog& log, int* error);

// Gives each "There is no ..." finding of the log the line of the note
// that likely explains it: a misspelt key or section whose suggestion is
// the name the finding misses.
void linkNearMisses(FindingLog& log);

// How many single-character edits (insert, delete, replace, swap of two
// neighbours) turn a into b, letters compared without case; limit + 1 when
// it is more than limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit);
