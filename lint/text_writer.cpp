#include "lint/text_writer.h"

#include <string>

#include "io/visible_text.h"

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

std::string plural(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

class TextWriter : public FindingsWriter {
 public:
  TextWriter(std::FILE* out, TextStyle style) : out_(out), style_(style) {}

  void writeFile(const CheckedFile& file) override {
    for (const FileFinding& finding : file.findings.findings) writeFinding(file.shown, finding);
  }

  void finish(const LintTotals& totals) override {
    std::string summary = plural(totals.files, "file", "files") + " checked";
    if (totals.unreadable > 0) summary += " (" + plural(totals.unreadable, "path", "paths") + " could not be read)";
    summary += ": " + plural(totals.errors, "error", "errors") + ", " + plural(totals.warnings, "warning", "warnings") +
               ", " + plural(totals.notes, "note", "notes") + "\n";
    put(summary);
  }

 private:
  void writeFinding(std::string_view path, const FileFinding& finding) {
    const FindingKind& kind = findingKind(finding.id);
    if (finding.lines.empty()) {
      writeLine(path, 0, kind.severity, "", finding.message, kind.code);
      return;
    }
    writeLine(path, finding.lines.front(), kind.severity, "", finding.message, kind.code);
    for (std::size_t i = 1; i < finding.lines.size(); ++i) {
      writeLine(path, finding.lines[i], Severity::Note, "here too: ", finding.message, kind.code);
    }
  }

  void writeLine(std::string_view path, std::int32_t line, Severity severity, std::string_view lead,
                 std::string_view message, std::string_view code) {
    std::string location(path);
    if (line > 0) location += ":" + std::to_string(line);
    location += ":";
    paint(kBold);
    putText(location);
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
  // Text from the files and their names: shown, not obeyed, on a terminal.
  void putText(std::string_view text) {
    if (style_.visible) {
      writeVisible(text, out_);
    } else {
      put(text);
    }
  }

  std::FILE* out_;
  TextStyle style_;
};

}  // namespace

std::unique_ptr<FindingsWriter> makeTextWriter(std::FILE* out, TextStyle style) {
  return std::make_unique<TextWriter>(out, style);
}
