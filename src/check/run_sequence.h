// The run on a record its caller keeps: for the core's tests, which look at
// what the steps left in the record. Front ends call runCheck (check/check.h).
#pragma once

#include "base/check_record.h"
#include "check/check.h"

// runCheck, with record started afresh and left as the run leaves it.
void runCheckOnRecord(CheckRecord& record, const CheckInputs& inputs, CheckSink& sink);
