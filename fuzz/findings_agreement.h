// A second opinion on the findings the page and the linter show.
//
// They run the check with every finding logged and show the log, not the
// report; the command line shows the report. No sanitizer notices a log
// that disagrees with the report, so the fuzzer compares.
#pragma once

#include <string_view>

// Runs the check on the animal bytes (and the description's, when given)
// with a log, and aborts unless its report is plainReport, the report of
// the plain run, and the errors and warnings logged are exactly the
// report's lines after its first, empty one, in order and without a gap,
// each with the message a front end shows (its line without the prefix),
// and the line after them is the description's heading.
void checkFindingsAgree(std::string_view animal, const std::string_view* description, std::string_view plainReport);
