// Findings that can only be judged once the second pass has read the whole file.
#pragma once

#include "base/check_record.h"
#include "findings/check_output.h"

// Prints the second set of errors and warnings, in their fixed order.
void reportSecondPassFindings(const CheckRecord& record, CheckOutput& out);
