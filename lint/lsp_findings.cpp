/*
 * Turns a check's findings into the ranges, diagnostics and quick fixes sent to the client. The
 * lines of all findings are gathered and placed in one walk over the checked bytes; the
 * diagnostics are then written as text from those ranges. Findings and ranges are parallel lists,
 * entry i of one belonging to entry i of the other, and each entry has at least one range. Quick
 * fixes go another way, from the line and byte offsets of each edit.
 */
#include "lint/lsp_findings.h"

#include <algorithm>

#include "passes/line_roles.h"
#include "text/json_string.h"

using nlohmann::json;

namespace {

constexpr std::string_view kSource = "animal-lint";

// The protocol's severities: a note is information.
int severityNumber(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return 1;
    case Severity::Warning:
      return 2;
    case Severity::Note:
      break;
  }
  return 3;
}

// An edit's place in the line: within the line's text as it is; past it,
// the line's ending is taken too, which on Windows the check read without
// its CR.
std::size_t editOffset(const DiskPlaces& places, std::int32_t line, std::uint32_t offset) {
  const std::size_t start = places.lineStart(line);
  const std::size_t length = places.lineLength(line);
  // The length without its ending: the LF comes off first, then a CR before it. An empty last line
  // stays at 0.
  std::size_t text = length;
  const std::string_view bytes = places.bytes();
  if (text > 0 && bytes[start + text - 1] == '\n') --text;
  if (text > 0 && bytes[start + text - 1] == '\r') --text;
  // "cAnimalDensity = 30" with CR LF has a text of 19 and a length of 21. An edit up to 20,
  // counted without the CR, and one up to 21 both reach the start of the next line.
  return start + (offset <= text ? offset : length);
}

std::string positionText(Position place) {
  return "{\"line\":" + std::to_string(place.line) + ",\"character\":" + std::to_string(place.character) + "}";
}

// Gives the same members as toJson does for a Range, but straight as text; a change to one belongs
// in the other too.
std::string rangeText(const Range& range) {
  return "{\"start\":" + positionText(range.start) + ",\"end\":" + positionText(range.end) + "}";
}

}  // namespace

// Both ends are inside, so a cursor just behind the last character counts, and an empty range
// holds its own place.
bool Range::contains(Position place) const {
  const auto before = [](Position a, Position b) {
    return a.line < b.line || (a.line == b.line && a.character < b.character);
  };
  return !before(place, start) && !before(end, place);
}

json toJson(Position place) { return {{"line", place.line}, {"character", place.character}}; }

json toJson(const Range& range) { return {{"start", toJson(range.start)}, {"end", toJson(range.end)}}; }

// Keeps a reference to places, which must outlive this object.
SettingRanges::SettingRanges(std::string_view checked, const DiskPlaces& places, std::vector<std::int32_t> lines)
    : places_(places) {
  // Sorted and without repeats, the lines can be matched with the readings in a single pass, as
  // both then ascend.
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  auto wanted = lines.begin();
  LineRoles roles(checked);
  LineReading reading;
  while (wanted != lines.end() && roles.next(reading)) {
    while (wanted != lines.end() && *wanted < reading.line) ++wanted;
    if (wanted == lines.end() || *wanted != reading.line) continue;
    // The first piece the checker read of the line stands for it.
    spans_.push_back({reading.line, reading.pieceStart + reading.keyStart, reading.pieceStart + reading.end});
    ++wanted;
  }
}

Range SettingRanges::rangeOf(std::int32_t line) const {
  if (line < 1) return {};
  const std::size_t start = places_.lineStart(line);
  // The binary search needs spans_ in line order, which the constructor's sorted walk gives.
  const auto found = std::lower_bound(spans_.begin(), spans_.end(), line,
                                      [](const Span& span, std::int32_t l) { return span.line < l; });
  if (found != spans_.end() && found->line == line) {
    return {places_.positionOf(start + found->start), places_.positionOf(start + found->end)};
  }
  // No reading for this line: its range is the whole text, less the CR and LF at its end.
  std::size_t end = start + places_.lineLength(line);
  const std::string_view bytes = places_.bytes();
  while (end > start && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) --end;
  return {places_.positionOf(start), places_.positionOf(end)};
}

std::vector<std::vector<Range>> findingRanges(const FileFindings& findings, std::string_view checked,
                                              const DiskPlaces& places) {
  // The lines of all findings go into one SettingRanges, so the file is read once and not once for
  // each finding.
  std::vector<std::int32_t> lines;
  for (const FileFinding& finding : findings.findings)
    lines.insert(lines.end(), finding.lines.begin(), finding.lines.end());
  const SettingRanges ranges(checked, places, std::move(lines));
  std::vector<std::vector<Range>> all;
  all.reserve(findings.findings.size());
  for (const FileFinding& finding : findings.findings) {
    std::vector<Range>& mine = all.emplace_back();
    // A finding about no line is about the file: its start.
    if (finding.lines.empty()) mine.push_back({});
    // The order of the finding's lines is kept: the first range is where its diagnostic stands.
    for (const std::int32_t line : finding.lines) mine.push_back(ranges.rangeOf(line));
  }
  return all;
}

std::vector<std::string> diagnosticsOf(const FileFindings& findings, const std::vector<std::vector<Range>>& ranges,
                                       TextEncoding encoding, const std::string& uri) {
  std::vector<std::string> diagnostics;
  diagnostics.reserve(findings.findings.size());
  const std::string quotedUri = jsonString(uri);
  for (std::size_t i = 0; i < findings.findings.size(); ++i) {
    const FileFinding& finding = findings.findings[i];
    const FindingKind& kind = findingKind(finding.id);
    std::string text = "{\"range\":" + rangeText(ranges[i].front());
    text += ",\"severity\":" + std::to_string(severityNumber(kind.severity));
    text += ",\"code\":" + jsonString(kind.code);
    text += ",\"source\":" + jsonString(kSource);
    // The message is in the file's bytes, and JSON has to be UTF-8.
    text += ",\"message\":" + jsonString(toUtf8(finding.message, encoding));
    if (ranges[i].size() > 1) {
      text += ",\"relatedInformation\":[";
      // Starts at 1, as the first range is already the diagnostic's own.
      for (std::size_t k = 1; k < ranges[i].size(); ++k) {
        if (k > 1) text += ',';
        text += "{\"location\":{\"uri\":" + quotedUri + ",\"range\":" + rangeText(ranges[i][k]) +
                "},\"message\":\"here too\"}";
      }
      text += ']';
    }
    text += '}';
    diagnostics.push_back(std::move(text));
  }
  return diagnostics;
}

std::string diagnosticArray(const std::vector<std::string>& diagnostics) {
  // Two brackets and a comma for each text, one comma more than is used: two texts of 10 bytes
  // reserve 24 and fill 23.
  std::size_t size = 2;
  for (const std::string& diagnostic : diagnostics) size += diagnostic.size() + 1;
  std::string array;
  array.reserve(size);
  array += '[';
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    if (i > 0) array += ',';
    array += diagnostics[i];
  }
  array += ']';
  return array;
}

json quickFixes(const FileFinding& finding, const json& diagnostic, const std::string& uri, const DiskPlaces& places,
                TextEncoding encoding) {
  json actions = json::array();
  for (const FileFix& fix : finding.fixes) {
    // All edits of a fix go into one action, so the client applies them together; their ranges are
    // all places in the text before any of them.
    json edits = json::array();
    for (const FileEdit& edit : fix.edits) {
      const Range range{places.positionOf(editOffset(places, edit.line, edit.start)),
                        places.positionOf(editOffset(places, edit.line, edit.end))};
      edits.push_back({{"range", toJson(range)}, {"newText", toUtf8(edit.text, encoding)}});
    }
    json action = {
        {"title", toUtf8(fix.label, encoding)},
        {"kind", "quickfix"},
        {"diagnostics", json::array({diagnostic})},
        {"edit", {{"changes", {{uri, std::move(edits)}}}}},
    };
    // Of alternatives none is preferred: only the modder knows which is meant.
    if (!fix.choice) action["isPreferred"] = true;
    actions.push_back(std::move(action));
  }
  return actions;
}
