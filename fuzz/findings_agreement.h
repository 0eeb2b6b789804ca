// The findings a front end is given agree with the report.
#pragma once

#include "check/check.h"

// Runs the check on inputs twice, once as the command line does and once
// with every finding kept, and aborts unless both reports are the same
// bytes and the kept errors and warnings are, in order, exactly the
// report's lines before its description, each where it says it lies.
void checkFindingsAgree(const CheckInputs& inputs);
