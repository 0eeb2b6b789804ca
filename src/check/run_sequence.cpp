#include "check/run_sequence.h"

#include "base/check_record.h"
#include "findings/check_output.h"
#include "findings/near_misses.h"
#include "passes/first_findings.h"
#include "passes/first_pass.h"
#include "passes/second_findings.h"
#include "passes/second_pass.h"
#include "report/description_excerpt.h"
#include "report/exhibit_plan.h"
#include "report/summary.h"

namespace {

// The names both passes read, for the near-misses.
NameList namesRead() {
  NameList names;
  for (std::size_t i = 0; i < firstPassKeyCount(); ++i) names.add(firstPassKey(i));
  for (std::size_t i = 0; i < secondPassKeyCount(); ++i) names.add(secondPassKey(i));
  return names;
}

// The steps in their order.
void runSteps(CheckRecord& record, const CheckInputs& inputs, CheckOutput& out) {
  // Nothing the checks print comes before this empty line.
  out.write("\n");
  // A finding that misses a name is about the lines that likely misspell
  // it, which are found before it is made, so that it is whole when told.
  if (out.tellsFindings()) findNamesNearMissing(inputs.animal, namesRead(), out);
  runFirstPass(record, inputs.animal, out);
  reportFirstPassFindings(record, out);
  settleAnimalCounts(record.identity);
  record.exhibit = computeExhibitSize(record.identity);
  // The second reading starts without the half pair the first may have
  // ended on, and with every square left to the best terrain.
  record.pairs.pairPending = false;
  record.terrain.unallocatedSquares = record.exhibit.exhibitSquares;
  runSecondPass(record, inputs.animal, out);
  reportSecondPassFindings(record, out);
  printDescription(record, inputs.hasDescription ? &inputs.description : nullptr, out);
  const ExhibitPlan plan = computeExhibitPlan(record);
  printSummary(record, plan, out);
  out.sink().exhibitPlanned(plan);
  if (!out.tellsFindings()) return;
  findNearMisses(inputs.animal, namesRead(), out);
}

}  // namespace

void runCheckOnRecord(CheckRecord& record, const CheckInputs& inputs, CheckSink& sink) {
  CheckOutput out(sink);
  record = CheckRecord{};
  record.output = &out;
  runSteps(record, inputs, out);
  record.output = nullptr;
}

void runCheck(const CheckInputs& inputs, CheckSink& sink) {
  CheckRecord record;
  runCheckOnRecord(record, inputs, sink);
}
