// The summary: what the animal needs in an exhibit, in plain sentences.
#pragma once

#include "base/check_record.h"
#include "findings/check_output.h"
#include "report/exhibit_plan.h"

// Prints the summary lines in their fixed order from what the passes left
// and the exhibit plan made from it.
void printSummary(const CheckRecord& record, const ExhibitPlan& plan, CheckOutput& out);
