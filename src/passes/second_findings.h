// Findings that can only be judged once the second pass has read the whole file.
#pragma once

#include <cstdio>

#include "base/check_record.h"

// Prints the second set of errors and warnings, in their fixed order.
void reportSecondPassFindings(const CheckRecord& record, std::FILE* out);
