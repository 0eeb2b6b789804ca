// The first pass: identity and count settings, sections and habitat values.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Reads animalFile to its end, or to a read error, which it notes in
// record.run. Prints only the two warnings about repeated settings that
// differ, at the line where they arise.
void runFirstPass(CheckRecord& record, std::FILE* animalFile, std::FILE* out);
