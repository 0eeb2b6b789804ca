// The 'v' lines of the second pass: syntax, pairing and hand-over to the tallies.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// What is wrong with the form of a 'v' line: such a line counts as neither
// line of a pair.
enum class PairLineFault { None, MissingEquals, NoSpaceAfterEquals };
PairLineFault pairLineFault(const LineTokens& line);

// Handles the current line, whose key is 'v'. Prints its own warnings at
// once; hands each complete pair with a value above 0 to the terrain or
// object tally of the current section.
void readPairLine(CheckRecord& record, std::FILE* out);
