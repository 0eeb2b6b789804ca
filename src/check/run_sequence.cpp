#include "check/run_sequence.h"

#include <cerrno>

#include "findings/finding_log.h"
#include "findings/near_misses.h"
#include "passes/first_findings.h"
#include "passes/first_pass.h"
#include "passes/second_findings.h"
#include "passes/second_pass.h"
#include "report/description_excerpt.h"
#include "report/summary.h"

namespace {

bool readAll(const CheckRecord& record) { return record.status.complete(); }

// rewind would hide a failure; a file that cannot go back to its start
// would give the second reading nothing. A successful fseek clears the end
// of the file, and no read error can be pending here: one ends the run.
void rewindAnimalFile(CheckRecord& record, std::FILE* animalFile) {
  if (std::fseek(animalFile, 0, SEEK_SET) != 0) noteReadFault(record.status, ReadFault::AnimalRewind, errno);
}

// The near-misses of the file just checked, linked to the findings.
void findNotes(CheckRecord& record, std::FILE* animalFile) {
  int error = 0;
  if (!findNearMisses(animalFile, *record.findings, &error)) {
    noteReadFault(record.status, ReadFault::AnimalRead, error);
    return;
  }
  linkNearMisses(*record.findings);
}

// The steps in their order; each fault ends the run at once, since findings
// drawn from a reading that failed part-way would describe a file that
// does not exist.
void runSteps(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out) {
  // Nothing the checks print comes before this empty line.
  std::fputc('\n', out);
  runFirstPass(record, animalFile, out);
  if (!readAll(record)) return;
  reportFirstPassFindings(record, out);
  settleAnimalCounts(record.identity);
  record.exhibit = computeExhibitSize(record.identity);
  // The second reading starts without the half pair the first may have
  // ended on, and with every square left to the best terrain.
  record.pairs.pairPending = false;
  record.terrain.unallocatedSquares = record.exhibit.exhibitSquares;
  rewindAnimalFile(record, animalFile);
  if (!readAll(record)) return;
  runSecondPass(record, animalFile, out);
  if (!readAll(record)) return;
  reportSecondPassFindings(record, out);
  printDescription(record, description, out);
  if (!readAll(record)) return;
  printSummary(record, out);
  if (record.findings != nullptr) findNotes(record, animalFile);
}

}  // namespace

RunStatus runCheck(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out,
                   const RunOptions& options) {
  record = CheckRecord{};
  record.findings = options.findings;
  runSteps(record, animalFile, description, out);
  return record.status;
}
