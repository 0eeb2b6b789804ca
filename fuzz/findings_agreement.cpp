#include "findings_agreement.h"

#include <cstdlib>
#include <string>

#include "findings/finding_log.h"

namespace {

struct PlainReport : CheckSink {
  std::string text;
  void report(std::string_view bytes) override { text.append(bytes); }
};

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
  const std::size_t headerEnd = report.find('\n', printed.size());
  const std::string_view header = std::string_view(report).substr(printed.size(), headerEnd - printed.size());
  if (headerEnd == std::string::npos || !header.ends_with(" description:")) std::abort();
}
