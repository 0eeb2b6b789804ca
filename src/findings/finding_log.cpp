#include "findings/finding_log.h"

#include <algorithm>

#include "findings/check_output.h"

void FindingLog::report(std::string_view bytes) {
  if (keepReport_) reportText.append(bytes);
}

void FindingLog::evidence(Evidence kind, std::int32_t line) {
  evidence_[static_cast<std::size_t>(kind)].push_back(line);
}

void FindingLog::finding(const Finding& finding) {
  ++made[static_cast<std::size_t>(findingKind(finding.id).severity)];
  if (findings.size() >= listed_) return;
  LoggedFinding& logged = findings.emplace_back();
  logged.id = finding.id;
  logged.variant = finding.variant;
  logged.relatedLine = finding.relatedLine;
  logged.reportStart = finding.reportStart;
  logged.reportEnd = finding.reportEnd;
  logged.argument.assign(finding.argument);
  logged.suggestion.assign(finding.suggestion);
  // The finding's own lines and those of its evidence, ascending and once.
  logged.firstLine = static_cast<std::uint32_t>(lines.size());
  for (const std::int32_t line : finding.lines) {
    if (line > 0) lines.push_back(line);
  }
  for (const Evidence kind : finding.evidence) {
    const std::vector<std::int32_t>& noted = evidence_[static_cast<std::size_t>(kind)];
    lines.insert(lines.end(), noted.begin(), noted.end());
  }
  const auto first = lines.begin() + logged.firstLine;
  std::sort(first, lines.end());
  lines.erase(std::unique(first, lines.end()), lines.end());
  logged.lineCount = static_cast<std::uint32_t>(lines.size()) - logged.firstLine;
}

void FindingLog::findingLine(std::uint32_t number, std::int32_t line) {
  if (number < findings.size() && line > 0) addLine(findings[number], line);
}

void FindingLog::fix(const FixOffer& fix) {
  if (fix.finding >= findings.size()) return;
  LoggedFix& logged = fixes.emplace_back();
  logged.finding = fix.finding;
  logged.label = fix.label;
  logged.choice = fix.choice;
  for (const FixEdit& edit : fix.edits)
    logged.edits.push_back({edit.line, edit.start, edit.end, std::string(edit.text)});
}

void FindingLog::addLine(LoggedFinding& finding, std::int32_t line) {
  // The lines of one finding stay side by side, so a finding whose lines
  // are not the last ones is given a copy of them at the end. Lines come in
  // file order, so this happens once a finding, not once a line, and a line
  // after the finding's last one is appended as it is: searched and sorted
  // each time, the hundred thousand lines of one misspelt key took minutes.
  if (finding.firstLine + finding.lineCount != lines.size()) {
    const std::vector<std::int32_t> copy(linesOf(finding).begin(), linesOf(finding).end());
    finding.firstLine = static_cast<std::uint32_t>(lines.size());
    lines.insert(lines.end(), copy.begin(), copy.end());
  }
  if (finding.lineCount == 0 || lines.back() < line) {
    lines.push_back(line);
  } else {
    const auto first = lines.begin() + finding.firstLine;
    const auto at = std::lower_bound(first, lines.end(), line);
    if (at != lines.end() && *at == line) return;
    lines.insert(at, line);
  }
  ++finding.lineCount;
}

std::string applyEdits(std::string_view bytes, std::span<const LoggedEdit> edits) {
  std::string result;
  result.reserve(bytes.size());
  std::size_t copied = 0;     // bytes before this are in result
  std::size_t lineStart = 0;  // where line lineNumber starts
  std::int32_t lineNumber = 1;
  for (const LoggedEdit& edit : edits) {
    while (lineNumber < edit.line && lineStart < bytes.size()) {
      const std::size_t newline = bytes.find('\n', lineStart);
      lineStart = newline == std::string_view::npos ? bytes.size() : newline + 1;
      ++lineNumber;
    }
    if (lineNumber != edit.line || lineStart >= bytes.size()) break;
    const std::size_t start = std::min(lineStart + edit.start, bytes.size());
    const std::size_t end = std::min(lineStart + edit.end, bytes.size());
    result.append(bytes.substr(copied, start - copied));
    result.append(edit.text);
    copied = end;
  }
  result.append(bytes.substr(copied));
  return result;
}

void formatFindingMessage(const LoggedFinding& finding, FixedText<511>& message) {
  formatFindingMessage(
      finding.id, {finding.argument.view(), finding.suggestion.view(), finding.variant, finding.relatedLine}, message);
}
