// The report's heading and the excerpt of the optional description file.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Prints "<name> description:" and, when description is not null, its first
// line word-wrapped and a note of how many further lettered lines it holds.
// The stream must be at its start and able to rewind; it is left open.
void printDescription(CheckRecord& record, std::FILE* description, std::FILE* out);
