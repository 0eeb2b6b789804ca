#include "lint/text_writer.h"

#include <algorithm>
#include <string>

#include "cli/visible_text.h"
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
  return "\033[1;36m";
}

std::string plural(long long count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

class TextWriter : public FindingsWriter {
 public:
  TextWriter(std::FILE* out, TextStyle style) : out_(out), style_(style) {}

  void beginFile(const CheckedFile& file) override { path_ = file.shown; }

  void writeFinding(const FindingView& finding) override {
    const FindingKind& kind = findingKind(finding.id);
    if (finding.lines.empty()) {
      writeLine(0, kind.severity, "", finding.message, kind.code);
      return;
    }
    writeLine(finding.lines.front(), kind.severity, "", finding.message, kind.code);
    const std::size_t shown = std::min(finding.lines.size(), kMostLinesShown);
    const std::size_t rest = finding.lines.size() - shown;
    for (std::size_t i = 1; i < shown; ++i) {
      const bool last = i + 1 == shown && rest > 0;
      const std::string lead =
          last ? "here too and on " + plural(static_cast<long long>(rest), "more line", "more lines") + ": "
               : "here too: ";
      writeLine(finding.lines[i], Severity::Note, lead, finding.message, kind.code);
    }
  }

  void endFile() override { path_ = {}; }

  void finish(const LintTotals& totals) override {
    std::string summary = plural(totals.files, "file", "files") + " checked";
    if (totals.unreadable > 0) summary += " (" + plural(totals.unreadable, "path", "paths") + " could not be read)";
    summary += ": " + plural(totals.errors, "error", "errors") + ", " + plural(totals.warnings, "warning", "warnings") +
               ", " + plural(totals.notes, "note", "notes") + "\n";
    put(summary);
  }

 private:
  void writeLine(std::int32_t line, Severity severity, std::string_view lead, std::string_view message,
                 std::string_view code) {
    paint(kBold);
    writeShownName(path_, out_);
    put(line > 0 ? ":" + std::to_string(line) + ":" : ":");
    paint(kReset);
    put(" ");
    paint(colourOf(severity));
    put(severityName(severity));
    put(":");
    paint(kReset);
    put(" ");
    put(lead);
    putText(message);
    put(" [");
    paint(colourOf(severity));
    put(code);
    paint(kReset);
    put("]\n");
  }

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
};

}  // namespace

std::unique_ptr<FindingsWriter> makeTextWriter(std::FILE* out, TextStyle style) {
  return std::make_unique<TextWriter>(out, style);
}
