// The findings a front end is given agree with the report.
#pragma once

#include <cstdio>

// Runs the check on animalFile (and description, which may be null) twice,
// once as the command line does and once with its findings logged, and
// aborts unless both reports are the same bytes and the logged errors and
// warnings are, in order, exactly the report's lines before its
// description. Both streams must be able to seek.
void checkFindingsAgree(std::FILE* animalFile, std::FILE* description);
