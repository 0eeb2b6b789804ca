#include "lint/file_findings.h"

#include <cerrno>
#include <memory>

#include "check/run_sequence.h"
#include "cli/platform.h"
#include "findings/finding_log_storage.h"

namespace {

// What a first run logs into; a file with more findings runs again with
// four times the room, so a run costs what the file's findings need.
constexpr std::uint32_t kFirstCapacity = 256;

// The first length bytes of the scratch file: a later run of the same file
// writes over an earlier one from the start, so what lies beyond is stale.
bool readReport(std::FILE* file, long length, std::string& report) {
  report.clear();
  if (length < 0 || std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
  report.resize(static_cast<std::size_t>(length));
  return std::fread(report.data(), 1, report.size(), file) == report.size();
}

// Both inputs back at their start for a run; a failure is the fault of the
// input that failed.
bool rewindInputs(std::FILE* animal, std::FILE* description, FileFindings& result) {
  if (std::fseek(animal, 0, SEEK_SET) != 0) {
    result.fault = ReadFault::AnimalRewind;
  } else if (description != nullptr && std::fseek(description, 0, SEEK_SET) != 0) {
    result.fault = ReadFault::DescriptionRead;
  } else {
    return true;
  }
  result.error = errno;
  return false;
}

FileFinding toFileFinding(const FindingLog& log, const LoggedFinding& logged, const std::string& report) {
  FileFinding finding;
  finding.id = logged.id;
  if (logged.reportEnd > logged.reportStart && logged.reportEnd <= report.size()) {
    finding.reportText = report.substr(logged.reportStart, logged.reportEnd - logged.reportStart);
  }
  // An error's or warning's message is cut from the report itself, so what a
  // front end shows is what the command line printed, byte for byte.
  const std::string_view prefix = severityPrefix(findingKind(logged.id).severity);
  if (!prefix.empty() && finding.reportText.starts_with(prefix) && finding.reportText.ends_with('\n')) {
    finding.message = finding.reportText.substr(prefix.size(), finding.reportText.size() - prefix.size() - 1);
  } else {
    auto message = std::make_unique<FixedText<511>>();
    formatFindingMessage(logged, *message);
    finding.message = message->view();
  }
  finding.lines.assign(log.lines + logged.firstLine, log.lines + logged.firstLine + logged.lineCount);
  finding.suggestion = logged.suggestion.view();
  return finding;
}

}  // namespace

FindingsChecker::~FindingsChecker() {
  if (scratch_ != nullptr) std::fclose(scratch_);
}

FileFindings FindingsChecker::check(std::FILE* animal, std::FILE* description) {
  FileFindings result;
  // Not tmpfile: on Windows it makes its file in the root of the drive,
  // where ordinary users may not write.
  if (scratch_ == nullptr) scratch_ = openScratchFile();
  if (scratch_ == nullptr) {
    result.scratchFault = true;
    result.error = errno;
    return result;
  }
  for (std::uint32_t capacity = kFirstCapacity;; capacity *= 4) {
    FindingLogStorage storage(capacity);
    FindingLog log = storage.log();
    if (!rewindInputs(animal, description, result)) return result;
    // Each report is written over the last from the start; only its own
    // length is read back.
    if (std::fseek(scratch_, 0, SEEK_SET) != 0) {
      result.scratchFault = true;
      result.error = errno;
      return result;
    }
    auto record = std::make_unique<CheckRecord>();
    const RunStatus status = runCheck(*record, animal, description, scratch_, RunOptions{&log});
    result.complete = status.complete();
    result.fault = status.fault;
    result.error = status.error;
    if (log.overflowed && result.complete) continue;
    // A report that could not be written whole would give findings without
    // their messages; the next check starts with a fresh scratch file.
    if (std::ferror(scratch_) != 0 || !readReport(scratch_, std::ftell(scratch_), result.report)) {
      result.complete = false;
      result.scratchFault = true;
      result.error = errno;
      std::fclose(scratch_);
      scratch_ = nullptr;
      return result;
    }
    result.findings.clear();
    for (std::uint32_t i = 0; i < log.findingCount; ++i) {
      result.findings.push_back(toFileFinding(log, log.findings[i], result.report));
    }
    return result;
  }
}

FileFindings checkWithFindings(std::FILE* animal, std::FILE* description) {
  FindingsChecker checker;
  return checker.check(animal, description);
}
