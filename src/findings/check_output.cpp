#include "findings/check_output.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The longest line the summary prints with values: the description's
// heading, which holds the display name, a line of the file.
using ReportLine = FixedText<511>;
// A finding's text with its argument, a value or a key of a few characters.
using FindingLine = FixedText<255>;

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
    out.append(sliceOf(text, from, at - from));
    out.append(placeholder == 's' ? words.argument : placeholder == 'r' ? words.suggestion : words.line);
    from = at + 2;
    ++at;
  }
  out.append(sliceOf(text, from));
}

}  // namespace

void CheckOutput::line(std::string_view text) {
  write(text);
  write("\n");
}

void CheckOutput::format(const char* format, ...) {
  ReportLine line;
  std::va_list values;
  va_start(values, format);
  line.appendFormatList(format, values);
  va_end(values);
  write(line.view());
}

void CheckOutput::reportFinding(FindingId id, std::string_view argument, const FindingLines& where) {
  const FindingKind& kind = findingKind(id);
  const std::uint64_t start = written_;
  FindingLine line;
  fillTemplate(line, kind.text, TemplateWords{argument, {}, {}});
  line.append("\n");
  write(line.view());
  if (!tellsFindings_) return;
  const std::string_view text = line.view();
  const std::size_t prefix = severityPrefix(kind.severity).size();
  Finding finding;
  finding.id = id;
  finding.message = sliceOf(text, prefix, text.size() - prefix - 1);
  finding.argument = argument;
  finding.reportStart = start;
  finding.reportEnd = written_;
  finding.lines = {where.lines.begin(), where.lines.size()};
  finding.moreLines = where.lineArray;
  finding.evidence = {where.evidence.begin(), where.evidence.size()};
  tell(finding);
}

void CheckOutput::note(FindingId id, std::int32_t line, std::string_view argument, std::string_view suggestion,
                       const NoteDetail& detail) {
  if (!tellsFindings_) return;
  FixedText<511> message;
  formatFindingMessage(id, {argument, suggestion, detail.variant, detail.relatedLine}, message);
  Finding finding;
  finding.id = id;
  finding.message = message.view();
  finding.argument = argument;
  finding.suggestion = suggestion;
  finding.variant = detail.variant;
  finding.relatedLine = detail.relatedLine;
  finding.reportStart = finding.reportEnd = written_;
  finding.lines = {&line, 1};
  tell(finding);
}

void CheckOutput::offerFix(FindingId id, std::string_view label, bool choice, std::span<const FixEdit> edits) {
  // Only a kind whose row has a fix is offered one: the row says what a
  // front end may offer.
  const std::uint32_t number = lastOfKind_[static_cast<std::size_t>(id)];
  if (tellsFindings_ && number != kNone && findingKind(id).fix != FixKind::None) {
    sink_.fix(FixOffer{number, id, label, choice, edits});
  }
}

void CheckOutput::offerFixAhead(FindingId id, std::string_view label, bool choice, std::span<const FixEdit> edits) {
  if (tellsFindings_ && findingKind(id).fix != FixKind::None) {
    sink_.fix(FixOffer{FixOffer::kAhead, id, label, choice, edits});
  }
}

void CheckOutput::tell(const Finding& finding) {
  Finding numbered = finding;
  numbered.number = findingCount_++;
  lastOfKind_[static_cast<std::size_t>(finding.id)] = numbered.number;
  sink_.finding(numbered);
}

void formatFindingMessage(FindingId id, const MessageWords& words, FixedText<511>& message) {
  const FindingKind& kind = findingKind(id);
  std::string_view text = findingText(kind, words.variant);
  const std::string_view prefix = severityPrefix(kind.severity);
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  FixedText<11> line;
  if (words.relatedLine > 0) line.appendFormat("%d", static_cast<int>(words.relatedLine));
  fillTemplate(message, text, TemplateWords{words.argument, words.suggestion, line.view()});
}
