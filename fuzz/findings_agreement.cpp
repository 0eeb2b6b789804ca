#include "findings_agreement.h"

#include <cstdlib>
#include <string>

#include "findings/finding_log.h"

namespace {

struct PlainReport : CheckSink {
  std::string text;
  void report(std::string_view bytes) override { text.append(bytes); }
};

// The bytes of line (from 1) of bytes, its line feed included; 0 past the end.
std::size_t lineLength(std::string_view bytes, std::int32_t line) {
  std::size_t start = 0;
  for (std::int32_t n = 1; n < line && start < bytes.size(); ++n) {
    const std::size_t newline = bytes.find('\n', start);
    start = newline == std::string_view::npos ? bytes.size() : newline + 1;
  }
  if (start >= bytes.size()) return 0;
  const std::size_t newline = bytes.find('\n', start);
  return (newline == std::string_view::npos ? bytes.size() : newline + 1) - start;
}

}  // namespace

void checkFindingsAgree(const CheckInputs& inputs) {
  PlainReport plain;
  runCheck(inputs, plain);
  FindingLog log(FindingLog::kEveryFinding, true);
  runCheck(inputs, log);
  const std::string& report = plain.text;
  if (log.reportText != report) std::abort();
  // The report opens with an empty line; every line after it up to the
  // description's header is a finding.
  std::string printed = "\n";
  FixedText<511> message;
  for (const LoggedFinding& finding : log.findings) {
    const Severity severity = findingKind(finding.id).severity;
    if (severity == Severity::Note) continue;
    formatFindingMessage(finding, message);
    const std::string line = std::string(severityPrefix(severity)) + std::string(message.view()) + "\n";
    if (finding.reportStart != printed.size() || finding.reportEnd != printed.size() + line.size()) std::abort();
    printed += line;
  }
  if (report.compare(0, printed.size(), printed) != 0) std::abort();
  // Every fix's edits lie inside the lines they name, as the file holds
  // them, in order and apart.
  for (const LoggedFix& fix : log.fixes) {
    for (std::size_t i = 0; i < fix.edits.size(); ++i) {
      const LoggedEdit& edit = fix.edits[i];
      if (edit.start > edit.end || edit.end > lineLength(inputs.animal, edit.line)) std::abort();
      if (i > 0 && fix.edits[i - 1].line >= edit.line) std::abort();
    }
  }
  const std::size_t headerEnd = report.find('\n', printed.size());
  const std::string_view header = std::string_view(report).substr(printed.size(), headerEnd - printed.size());
  if (headerEnd == std::string::npos || !header.ends_with(" description:")) std::abort();
}
