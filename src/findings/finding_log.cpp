/*
 * Collects what a check reports into arrays that the log owns, and makes fixes in a file's bytes.
 * Evidence and near-name lines are noted by kind and must arrive before the finding that uses
 * them, which merges them into its own range of the shared line array. A fix names a finding
 * already kept by its index, or waits under its kind until the next finding of that kind is kept.
 */
#include "findings/finding_log.h"

#include <algorithm>

#include "findings/check_output.h"

void FindingLog::report(std::string_view bytes) {
  if (keepReport_) reportText.append(bytes);
}

void FindingLog::evidence(Evidence kind, std::int32_t line) {
  evidence_[static_cast<std::size_t>(kind)].push_back(line);
}

void FindingLog::nameNear(FindingId kind, std::int32_t line) {
  namesNear_[static_cast<std::size_t>(kind)].push_back(line);
}

void FindingLog::finding(const Finding& finding) {
  // Counted before the limit is applied, so listsAll can tell when findings were dropped.
  ++made[static_cast<std::size_t>(findingKind(finding.id).severity)];
  if (findings.size() >= listed_) {
    fixesAhead_[static_cast<std::size_t>(finding.id)].clear();
    return;
  }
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
  for (const std::span<const std::int32_t> own : {finding.lines, finding.moreLines}) {
    for (const std::int32_t line : own) {
      if (line > 0) lines.push_back(line);
    }
  }
  // Neither these lines nor the evidence are cleared after use, so a later finding of the same
  // kind gets them too.
  const std::vector<std::int32_t>& near = namesNear_[static_cast<std::size_t>(finding.id)];
  lines.insert(lines.end(), near.begin(), near.end());
  for (const Evidence kind : finding.evidence) {
    const std::vector<std::int32_t>& noted = evidence_[static_cast<std::size_t>(kind)];
    lines.insert(lines.end(), noted.begin(), noted.end());
  }
  const auto first = lines.begin() + logged.firstLine;
  std::sort(first, lines.end());
  lines.erase(std::unique(first, lines.end()), lines.end());
  logged.lineCount = static_cast<std::uint32_t>(lines.size()) - logged.firstLine;
  std::vector<LoggedFix>& ahead = fixesAhead_[static_cast<std::size_t>(finding.id)];
  for (LoggedFix& fix : ahead) {
    fix.finding = static_cast<std::uint32_t>(findings.size() - 1);
    fixes.push_back(std::move(fix));
  }
  ahead.clear();
}

void FindingLog::fix(const FixOffer& fix) {
  const bool ahead = fix.finding == FixOffer::kAhead;
  if (!ahead && fix.finding >= findings.size()) return;
  LoggedFix& logged = ahead ? fixesAhead_[static_cast<std::size_t>(fix.kind)].emplace_back() : fixes.emplace_back();
  logged.finding = fix.finding;
  logged.label = fix.label;
  logged.choice = fix.choice;
  for (const FixEdit& edit : fix.edits)
    logged.edits.push_back({edit.line, edit.start, edit.end, std::string(edit.text)});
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
    // Edits ascend by line, so once one lies past the end, the rest do too.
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
