#include "lint/text_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "io/visible_text.h"
#include "lint/shown_name.h"

namespace {

// The colours gcc and clang use: the location in bold, errors red,
// warnings magenta, notes cyan.
constexpr std::string_view kBold = "\033[1m";
constexpr std::string_view kReset = "\033[0m";

std::string_view colourOf(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return "\033[1;31m";
    case Severity::Warning:
      return "\033[1;35m";
    case Severity::Note:
      break;
  }
  // Notes break out of the switch to reach this, the return for what no case has answered.
  return "\033[1;36m";
}

std::string plural(long long count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A finding kept until its file ends, to be listed by line.
struct KeptFinding {
  std::size_t order;  // among the kept, as they came
  FindingId id;
  std::string message;
  std::vector<std::int32_t> lines;  // the first kMostLinesShown of them
  std::size_t moreLines;            // how many there are beyond those

  // A finding about the whole file is listed at its first line, as other
  // linters list theirs, so that every line reads as a place in the file.
  std::int32_t listedLine() const { return lines.empty() ? 1 : lines.front(); }
};

// " (also line 9)", " (also lines 9 and 12)", " (also lines 9, 12 and 40
// more)": a finding's further lines are places of its own, not findings.
std::string furtherLines(const KeptFinding& finding) {
  if (finding.lines.size() < 2) return "";
  std::string text = finding.lines.size() == 2 && finding.moreLines == 0 ? " (also line " : " (also lines ";
  for (std::size_t i = 1; i < finding.lines.size(); ++i) {
    if (i > 1) text += i + 1 == finding.lines.size() && finding.moreLines == 0 ? " and " : ", ";
    text += std::to_string(finding.lines[i]);
  }
  if (finding.moreLines > 0) text += " and " + std::to_string(finding.moreLines) + " more";
  return text + ")";
}

class TextWriter : public FindingsWriter {
 public:
  TextWriter(std::FILE* out, TextStyle style) : out_(out), style_(style) {}

  void beginFile(const CheckedFile& file) override { path_ = file.shown; }

  void writeFinding(const FindingView& finding) override {
    const std::size_t shown = std::min(finding.lines.size(), kMostLinesShown);
    kept_.push_back(KeptFinding{kept_.size(),
                                finding.id,
                                std::string(finding.message),
                                {finding.lines.begin(), finding.lines.begin() + static_cast<std::ptrdiff_t>(shown)},
                                linesBeyond(finding, shown)});
    if (kept_.size() == kMostFindingsSorted) writeKept();
  }

  void endFile() override { writeKept(); }

  // The totals are the caller's; the "here too" lines add nothing to them.
  void finish(const LintTotals& totals) override {
    std::string summary = plural(totals.files, "file", "files") + " checked";
    if (totals.unreadable > 0) summary += " (" + plural(totals.unreadable, "path", "paths") + " could not be read)";
    summary += ": " + plural(totals.errors, "error", "errors") + ", " + plural(totals.warnings, "warning", "warnings") +
               ", " + plural(totals.notes, "note", "notes") + "\n";
    put(summary);
  }

 private:
  // By line; findings of one line in the order they came: the report's,
  // then the notes. (Sorted with their order, as a stable sort would ask
  // for a buffer of its own.)
  void writeKept() {
    std::sort(kept_.begin(), kept_.end(), [](const KeptFinding& a, const KeptFinding& b) {
      return a.listedLine() != b.listedLine() ? a.listedLine() < b.listedLine() : a.order < b.order;
    });
    for (const KeptFinding& finding : kept_) writeLine(finding);
    kept_.clear();
  }

  void writeLine(const KeptFinding& finding) {
    const FindingKind& kind = findingKind(finding.id);
    paint(kBold);
    writeShownName(path_, out_);
    put(":" + std::to_string(finding.listedLine()) + ":");
    paint(kReset);
    put(" ");
    paint(colourOf(kind.severity));
    put(severityName(kind.severity));
    put(":");
    paint(kReset);
    put(" ");
    putText(finding.message);
    put(furtherLines(finding));
    put(" [");
    paint(colourOf(kind.severity));
    put(kind.code);
    paint(kReset);
    put("]\n");
  }

  // Colour codes must go through put, since putText would show their escape character on a
  // terminal instead of letting it act.
  void paint(std::string_view code) {
    if (style_.colour) put(code);
  }
  void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), out_); }
  // Text from the files: shown, not obeyed, on a terminal and in colour,
  // which is read as a terminal reads it (less -R, a CI log).
  void putText(std::string_view text) {
    if (style_.visible) {
      writeVisible(text, out_);
    } else {
      put(text);
    }
  }

  std::FILE* out_;
  TextStyle style_;
  std::string path_;  // of the file being written
  std::vector<KeptFinding> kept_;
};

}  // namespace

std::unique_ptr<FindingsWriter> makeTextWriter(std::FILE* out, TextStyle style) {
  return std::make_unique<TextWriter>(out, style);
}
