// The report's heading and the excerpt of the optional description file.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Prints "<name> description:" and, when description is not null, its first
// line word-wrapped and a note of how many further lettered lines it holds.
// The stream must be at its start and able to rewind; it is left open.
void printDescription(CheckRecord& record, std::FILE* description, std::FILE* out);

// Adds to record.report.paragraphCount the lines of description, from where
// it stands to its end, that hold at least one letter, the last one without
// a line feed included; only line feeds separate lines. printDescription
// runs it after setting the count to 0; it is declared here so a test can
// start the count near its limit instead of feeding 2^31 lines.
void countParagraphs(CheckRecord& record, std::FILE* description);
