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

bool readAll(const CheckRecord& record) { return record.run.readFault == ReadFault::None; }

// rewind would hide a failure; a file that cannot go back to its start
// would give the second reading nothing. A successful fseek clears the end
// of the file, and no read error can be pending here: one ends the run.
void rewindAnimalFile(CheckRecord& record, std::FILE* animalFile) {
  if (std::fseek(animalFile, 0, SEEK_SET) != 0) noteReadFault(record.run, ReadFault::AnimalRewind, errno);
}

}  // namespace

bool runCheck(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out) {
  // Nothing the checks print comes before this empty line.
  std::fputc('\n', out);
  setFirstPassDefaults(record);
  // Findings drawn from a reading that failed part-way would describe a
  // file that does not exist, so a fault ends the run at once.
  runFirstPass(record, animalFile, out);
  if (!readAll(record)) return false;
  reportFirstPassFindings(record, out);
  settleAnimalCounts(record.identity);
  record.exhibit = computeExhibitSize(record.identity);
  setSecondPassDefaults(record);
  rewindAnimalFile(record, animalFile);
  if (!readAll(record)) return false;
  runSecondPass(record, animalFile, out);
  if (!readAll(record)) return false;
  reportSecondPassFindings(record, out);
  printDescription(record, description, out);
  if (!readAll(record)) return false;
  printSummary(record, out);
  return true;
}

bool runCheckWithFindings(CheckRecord& record, std::FILE* animalFile, std::FILE* description, std::FILE* out,
                          FindingLog& log) {
  record.run.findings = &log;
  const bool complete = runCheck(record, animalFile, description, out);
  record.run.findings = nullptr;
  if (!complete) return false;
  int error = 0;
  if (!findNearMisses(animalFile, log, &error)) {
    noteReadFault(record.run, ReadFault::AnimalRead, error);
    return false;
  }
  linkNearMisses(log);
  return true;
}
