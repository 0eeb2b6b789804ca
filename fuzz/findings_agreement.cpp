#include "findings_agreement.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/check_record.h"
#include "check/run_sequence.h"
#include "findings/finding_log.h"

// The oracle's own comparisons would only send the fuzzer after branches of
// the harness, so they are left out of its coverage.
#define NOT_COVERED __attribute__((no_sanitize("coverage")))

namespace {

// Room for every finding of the largest input the fuzzer makes (8 KB); a
// log that still overflows is not compared.
constexpr std::size_t kFindings = 8192;
constexpr std::size_t kLines = 65536;
constexpr std::size_t kEvidence = 16384;

[[noreturn]] void disagree(const char* what, std::string_view text) {
  std::fprintf(stderr, "findings disagree with the report: %s: \"%.*s\"\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

// glibc refuses fmemopen on zero bytes; /dev/null reads as an empty file.
std::FILE* openBytes(std::vector<char>& bytes) {
  if (bytes.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(bytes.data(), bytes.size(), "r");
}

// The report of a run with a log.
std::string loggedReport(std::string_view animal, const std::string_view* description, FindingLog& log) {
  std::vector<char> animalBytes(animal.begin(), animal.end());
  std::vector<char> descriptionBytes;
  if (description != nullptr) descriptionBytes.assign(description->begin(), description->end());
  std::FILE* animalFile = openBytes(animalBytes);
  std::FILE* descriptionFile = description == nullptr ? nullptr : openBytes(descriptionBytes);
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  if (animalFile == nullptr || (description != nullptr && descriptionFile == nullptr) || out == nullptr) std::abort();
  auto record = std::make_unique<CheckRecord>();
  runCheckWithFindings(*record, animalFile, descriptionFile, out, log);
  std::fclose(out);
  std::fclose(animalFile);
  if (descriptionFile != nullptr) std::fclose(descriptionFile);
  std::string bytes(text, size);
  std::free(text);
  return bytes;
}

NOT_COVERED void compare(std::string_view plain, const std::string& logged, const FindingLog& log) {
  if (plain != logged) disagree("the report with a log differs from the plain one", logged);
  // The diagnostics follow the first, empty line, one after the other.
  std::size_t next = 1;
  for (std::uint32_t i = 0; i < log.findingCount; ++i) {
    const LoggedFinding& finding = log.findings[i];
    const Severity severity = findingKind(finding.id).severity;
    if (severity == Severity::Note) {
      if (finding.reportEnd != 0) disagree("a note has bytes in the report", findingKind(finding.id).code);
      continue;
    }
    if (finding.reportStart != next || finding.reportEnd <= next || finding.reportEnd > plain.size()) {
      disagree("a finding is not the next line of the report", findingKind(finding.id).code);
    }
    const std::string_view line(plain.data() + finding.reportStart, finding.reportEnd - finding.reportStart);
    FixedText<511> message;
    formatFindingMessage(finding, message);
    if (line != std::string(severityPrefix(severity)) + std::string(message.view()) + "\n") {
      disagree("a finding's message is not its line", line);
    }
    next = finding.reportEnd;
  }
  // Every text of an error or a warning ends in a full stop; the heading
  // after them ends in "description:", so no line of the report was missed.
  const std::size_t end = plain.find('\n', next);
  const std::string_view after(plain.data() + next, (end == std::string::npos ? plain.size() : end) - next);
  if (!after.ends_with(" description:") && !(after == "description:")) {
    disagree("the line after the findings is not the description's heading", after);
  }
}

}  // namespace

void checkFindingsAgree(std::string_view animal, const std::string_view* description, std::string_view plainReport) {
  static std::vector<LoggedFinding> findings(kFindings);
  static std::vector<std::int32_t> lines(kLines);
  static std::vector<EvidenceLine> evidence(kEvidence);
  FindingLog log;
  log.findings = findings.data();
  log.findingCapacity = kFindings;
  log.lines = lines.data();
  log.lineCapacity = kLines;
  log.evidence = evidence.data();
  log.evidenceCapacity = kEvidence;
  const std::string logged = loggedReport(animal, description, log);
  if (!log.overflowed) compare(plainReport, logged, log);
}
