/*
 * Runs the check into a log held in memory, then turns each logged finding into a self-contained
 * record with its message and lines copied out.
 */
#include "lint/file_findings.h"

#include "check/check.h"
#include "findings/finding_log.h"

FileFindings checkWithFindings(std::string_view animal, const std::string_view* description) {
  FindingLog log;
  // The last flag keeps a missing description apart from an empty one, since both pass an empty
  // view.
  runCheck({animal, description != nullptr ? *description : std::string_view{}, description != nullptr}, log);
  FileFindings found;
  std::vector<FileFinding>& findings = found.findings;
  findings.reserve(log.findings.size());
  FixedText<511> message;
  for (const LoggedFinding& logged : log.findings) {
    formatFindingMessage(logged, message);
    const std::span<const std::int32_t> lines = log.linesOf(logged);
    findings.push_back({logged.id,
                        std::string(message.view()),
                        {lines.begin(), lines.end()},
                        std::string(logged.suggestion.view()),
                        {}});
  }
  // fix.finding is used as an index, so findings must already hold the whole log in its order.
  for (LoggedFix& fix : log.fixes) findings[fix.finding].fixes.push_back(std::move(fix));
  return found;
}
