#include "findings/finding_log.h"

#include <algorithm>

namespace {

// What a template's "%s", "%r" and "%l" stand for.
struct TemplateWords {
  std::string_view argument;
  std::string_view suggestion;
  std::string_view line;
};

// The text with argument in place of each "%s", suggestion in place of
// each "%r" and line in place of each "%l"; other characters are copied as
// they are.
template <std::size_t N>
void fillTemplate(FixedText<N>& out, std::string_view text, const TemplateWords& words) {
  out.clear();
  std::size_t from = 0;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    if (at + 1 >= text.size()) continue;
    const char placeholder = text[at + 1];
    if (placeholder != 's' && placeholder != 'r' && placeholder != 'l') continue;
    out.append(text.substr(from, at - from));
    out.append(placeholder == 's' ? words.argument : placeholder == 'r' ? words.suggestion : words.line);
    from = at + 2;
    ++at;
  }
  out.append(text.substr(from));
}

// Counts the finding, and says whether the log has room for it.
bool reserveFinding(FindingLog& log, FindingId id) {
  ++log.made[static_cast<std::size_t>(findingKind(id).severity)];
  if (log.findingCount < log.findingCapacity) return true;
  log.overflowed = true;
  return false;
}

// Appends the lines of where to the log's line array, sorted and unique, as
// the lines of finding, which must be the last one logged.
void gatherLines(FindingLog& log, LoggedFinding& finding, const FindingLines& where) {
  finding.firstLine = log.lineCount;
  auto push = [&](std::int32_t line) {
    if (line <= 0) return;
    if (log.lineCount == log.lineCapacity) {
      log.overflowed = true;
      return;
    }
    log.lines[log.lineCount++] = line;
  };
  for (std::int32_t line : where.lines) push(line);
  for (Evidence kind : where.evidence) {
    for (std::uint32_t i = 0; i < log.evidenceCount; ++i) {
      if (log.evidence[i].kind == kind) push(log.evidence[i].line);
    }
  }
  std::int32_t* first = log.lines + finding.firstLine;
  std::int32_t* last = log.lines + log.lineCount;
  std::sort(first, last);
  last = std::unique(first, last);
  log.lineCount = static_cast<std::uint32_t>(last - log.lines);
  finding.lineCount = log.lineCount - finding.firstLine;
}

}  // namespace

void noteEvidence(FindingLog* log, Evidence kind, std::int32_t line) {
  if (log == nullptr) return;
  if (log->evidenceCount == log->evidenceCapacity) {
    log->overflowed = true;
    return;
  }
  log->evidence[log->evidenceCount++] = EvidenceLine{kind, line};
}

void reportFinding(FindingLog* log, std::FILE* out, FindingId id, std::string_view argument,
                   const FindingLines& where) {
  const FindingKind& kind = findingKind(id);
  // A full log asks the stream nothing: a file can draw millions of
  // findings more than a front end keeps.
  const bool fits = log != nullptr && log->findingCount < log->findingCapacity;
  const long start = fits ? std::ftell(out) : 0;
  if (kind.text.find('%') == std::string_view::npos) {
    std::fwrite(kind.text.data(), 1, kind.text.size(), out);
  } else {
    FixedText<255> line;
    fillTemplate(line, kind.text, TemplateWords{argument, {}, {}});
    std::fwrite(line.c_str(), 1, line.size(), out);
  }
  std::fputc('\n', out);
  if (log == nullptr || !reserveFinding(*log, id)) return;
  LoggedFinding& finding = log->findings[log->findingCount++];
  finding = LoggedFinding{};
  finding.id = id;
  const long end = std::ftell(out);
  if (start >= 0 && end > start) {
    finding.reportStart = static_cast<std::uint32_t>(start);
    finding.reportEnd = static_cast<std::uint32_t>(end);
  }
  finding.argument.assign(argument);
  gatherLines(*log, finding, where);
}

void logNote(FindingLog* log, FindingId id, std::int32_t line, std::string_view argument, std::string_view suggestion,
             const NoteDetail& detail) {
  if (log == nullptr || !reserveFinding(*log, id)) return;
  LoggedFinding& finding = log->findings[log->findingCount++];
  finding = LoggedFinding{};
  finding.id = id;
  finding.variant = detail.variant;
  finding.relatedLine = detail.relatedLine;
  finding.argument.assign(argument);
  finding.suggestion.assign(suggestion);
  gatherLines(*log, finding, FindingLines{{line}});
}

void addFindingLine(FindingLog& log, LoggedFinding& finding, std::int32_t line) {
  if (line <= 0) return;
  // Lines come in file order: one after the finding's last, at the end of
  // the log, is appended as it is. Searched and sorted each time, the
  // hundred thousand lines of one misspelt key took minutes.
  const bool atEnd = finding.firstLine + finding.lineCount == log.lineCount;
  if (atEnd && (finding.lineCount == 0 || log.lines[log.lineCount - 1] < line)) {
    if (log.lineCount == log.lineCapacity) {
      log.overflowed = true;
      return;
    }
    log.lines[log.lineCount++] = line;
    ++finding.lineCount;
    return;
  }
  const std::int32_t* first = log.lines + finding.firstLine;
  if (std::find(first, first + finding.lineCount, line) != first + finding.lineCount) return;
  // The lines of one finding stay side by side, so a finding whose lines
  // are not the last ones is given a copy of them at the end.
  const std::uint32_t needed = finding.lineCount + 1;
  const std::uint32_t start = atEnd ? finding.firstLine : log.lineCount;
  if (start + needed > log.lineCapacity) {
    log.overflowed = true;
    return;
  }
  if (!atEnd) std::copy(first, first + finding.lineCount, log.lines + start);
  log.lines[start + finding.lineCount] = line;
  std::sort(log.lines + start, log.lines + start + needed);
  finding.firstLine = start;
  finding.lineCount = needed;
  log.lineCount = start + needed;
}

void formatFindingMessage(const LoggedFinding& finding, FixedText<511>& message) {
  const FindingKind& kind = findingKind(finding.id);
  std::string_view text = findingText(kind, finding.variant);
  const std::string_view prefix = severityPrefix(kind.severity);
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  FixedText<11> line;
  if (finding.relatedLine > 0) line.appendFormat("%d", static_cast<int>(finding.relatedLine));
  fillTemplate(message, text, TemplateWords{finding.argument.view(), finding.suggestion.view(), line.view()});
}
