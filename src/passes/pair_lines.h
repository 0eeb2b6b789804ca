// The 'v' lines of the second pass: syntax, pairing and hand-over to the tallies.
#pragma once

#include "base/check_record.h"
#include "findings/check_output.h"

// Handles the current line, whose key is 'v'. Prints its own warnings at
// once; hands each complete pair with a value above 0 to the terrain or
// object tally of the current section.
void readPairLine(CheckRecord& record, CheckOutput& out);
