// The summary: what the animal needs in an exhibit, in plain sentences.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Prints the summary lines in their fixed order from what the passes left.
void printSummary(const CheckRecord& record, std::FILE* out);
