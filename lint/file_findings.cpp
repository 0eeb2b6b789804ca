#include "lint/file_findings.h"

#include <memory>

#include "check/run_sequence.h"

namespace {

// What a first run logs into; a file with more findings runs again with
// four times the room, so a run costs what the file's findings need.
constexpr std::uint32_t kFirstCapacity = 256;

struct LogStorage {
  std::vector<LoggedFinding> findings;
  std::vector<std::int32_t> lines;
  std::vector<EvidenceLine> evidence;

  explicit LogStorage(std::uint32_t capacity)
      : findings(capacity), lines(4 * static_cast<std::size_t>(capacity)), evidence(capacity) {}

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

std::string readAll(std::FILE* file) {
  std::string bytes;
  std::fflush(file);
  std::rewind(file);
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, n);
  return bytes;
}

FileFinding toFileFinding(const FindingLog& log, const LoggedFinding& logged, const std::string& report) {
  FileFinding finding;
  finding.id = logged.id;
  auto message = std::make_unique<FixedText<511>>();
  formatFindingMessage(logged, *message);
  finding.message = message->view();
  if (logged.reportEnd > logged.reportStart && logged.reportEnd <= report.size()) {
    finding.reportText = report.substr(logged.reportStart, logged.reportEnd - logged.reportStart);
  }
  finding.lines.assign(log.lines + logged.firstLine, log.lines + logged.firstLine + logged.lineCount);
  finding.suggestion = logged.suggestion.view();
  return finding;
}

}  // namespace

FileFindings checkWithFindings(std::FILE* animal, std::FILE* description) {
  FileFindings result;
  for (std::uint32_t capacity = kFirstCapacity;; capacity *= 4) {
    LogStorage storage(capacity);
    FindingLog log = storage.log();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
    if (out == nullptr) {
      result.fault = ReadFault::AnimalRead;
      result.error = errno;
      return result;
    }
    if (std::fseek(animal, 0, SEEK_SET) != 0 || (description != nullptr && std::fseek(description, 0, SEEK_SET) != 0)) {
      result.fault = ReadFault::AnimalRewind;
      result.error = errno;
      return result;
    }
    auto record = std::make_unique<CheckRecord>();
    result.complete = runCheckWithFindings(*record, animal, description, out.get(), log);
    result.fault = record->run.readFault;
    result.error = record->run.readError;
    if (log.overflowed && result.complete) continue;
    result.report = readAll(out.get());
    result.findings.clear();
    for (std::uint32_t i = 0; i < log.findingCount; ++i) {
      result.findings.push_back(toFileFinding(log, log.findings[i], result.report));
    }
    return result;
  }
}
