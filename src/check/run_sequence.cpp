#include "check/run_sequence.h"

#include "passes/first_findings.h"
#include "passes/first_pass.h"
#include "passes/second_findings.h"
#include "passes/second_pass.h"
#include "report/description_excerpt.h"
#include "report/summary.h"

void runCheck(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out) {
  // Nothing the checks print comes before this empty line.
  std::fputc('\n', out);
  setFirstPassDefaults(record);
  runFirstPass(record, animalFile, out);
  reportFirstPassFindings(record, out);
  computeExhibitSize(record);
  setSecondPassDefaults(record);
  std::rewind(animalFile);
  runSecondPass(record, animalFile, out);
  reportSecondPassFindings(record, out);
  printDescription(record, description, out);
  printSummary(record, out);
}
