// The report's heading and the excerpt of the optional description file.
#pragma once

#include <string_view>

#include "base/check_record.h"
#include "findings/check_output.h"

// Prints "<name> description:" and, when description is not null, the first
// line of its bytes word-wrapped and a note of how many further lettered
// lines they hold.
void printDescription(CheckRecord& record, const std::string_view* description, CheckOutput& out);

// Adds to record.report.paragraphCount the lines of description that hold
// at least one letter, the last one without
// a line feed included; only line feeds separate lines. printDescription
// runs it after setting the count to 0; it is declared here so a test can
// start the count near its limit instead of feeding 2^31 lines.
void countParagraphs(CheckRecord& record, std::string_view description);
