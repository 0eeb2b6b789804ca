// Structural findings after the first pass, and the size of the exhibit.
#pragma once

#include "base/check_record.h"
#include "findings/check_output.h"

// Prints the structural errors and warnings in their fixed order.
void reportFirstPassFindings(const CheckRecord& record, CheckOutput& out);

// Puts "1" into a missing or unusable density and a missing minimum count,
// the values the exhibit is then planned with.
void settleAnimalCounts(IdentitySettings& identity);

// The exhibit for the counts and density, once they are settled.
ExhibitSize computeExhibitSize(const IdentitySettings& identity);
