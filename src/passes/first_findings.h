// Structural findings after the first pass, and the size of the exhibit.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Prints the structural errors and warnings in their fixed order, and puts
// "1" into a missing or unusable density and a missing minimum count.
void reportFirstPassFindings(CheckRecord& record, std::FILE* out);

// Sets exhibitAnimals and exhibitSquares; relies on the replacements above.
void computeExhibitSize(CheckRecord& record);
