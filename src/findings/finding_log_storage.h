// The storage a front end gives a FindingLog: room for capacity findings,
// four lines each and as much evidence. The core fills a log and allocates
// nothing, so this is never made by the core's own code; a front end whose
// log overflowed makes a larger one and checks the file again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "findings/finding_log.h"

struct FindingLogStorage {
  std::vector<LoggedFinding> findings;
  std::vector<std::int32_t> lines;
  std::vector<EvidenceLine> evidence;

  explicit FindingLogStorage(std::uint32_t capacity)
      : findings(capacity), lines(4 * static_cast<std::size_t>(capacity)), evidence(capacity) {}

  // An empty log over this storage.
  FindingLog log() {
    FindingLog log;
    log.findings = findings.data();
    log.findingCapacity = static_cast<std::uint32_t>(findings.size());
    log.lines = lines.data();
    log.lineCapacity = static_cast<std::uint32_t>(lines.size());
    log.evidence = evidence.data();
    log.evidenceCapacity = static_cast<std::uint32_t>(evidence.size());
    return log;
  }
};
