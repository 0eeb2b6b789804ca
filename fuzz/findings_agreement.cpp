/*
 * Runs the check once plainly into memory and once with findings logged, then rebuilds the
 * report's opening from the logged findings and compares. Any mismatch aborts, which the fuzzer
 * records as a crash.
 */
#include "findings_agreement.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "check/run_sequence.h"
#include "lint/file_findings.h"

namespace {

std::string plainReport(std::FILE* animalFile, std::FILE* description) {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&bytes, &size);
  // The caller may already have read both streams, so they are rewound first.
  if (out == nullptr || std::fseek(animalFile, 0, SEEK_SET) != 0 ||
      (description != nullptr && std::fseek(description, 0, SEEK_SET) != 0)) {
    std::abort();
  }
  auto record = std::make_unique<CheckRecord>();
  runCheck(*record, animalFile, description, out);
  // Closing flushes the stream and settles bytes and size; the buffer is then the caller's to
  // free.
  std::fclose(out);
  std::string report(bytes, size);
  std::free(bytes);
  return report;
}

}  // namespace

void checkFindingsAgree(std::FILE* animalFile, std::FILE* description) {
  const std::string report = plainReport(animalFile, description);
  const FileFindings found = checkWithFindings(animalFile, description);
  if (!found.complete || found.report != report) std::abort();
  // The report opens with an empty line; every line after it up to the
  // description's header is a finding.
  std::string printed = "\n";
  for (const FileFinding& finding : found.findings) {
    if (findingKind(finding.id).severity != Severity::Note) printed += finding.reportText;
  }
  if (report.compare(0, printed.size(), printed) != 0) std::abort();
  // With no findings printed is one line feed, so the header must start at offset 1.
  const std::size_t headerEnd = report.find('\n', printed.size());
  const std::string_view header = std::string_view(report).substr(printed.size(), headerEnd - printed.size());
  if (headerEnd == std::string::npos || !header.ends_with(" description:")) std::abort();
}
