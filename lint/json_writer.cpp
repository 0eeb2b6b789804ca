#include "lint/json_writer.h"

#include <string>

#include "text/json_string.h"

namespace {

// A path is bytes of its own, decoded by whether they are UTF-8.
std::string pathToUtf8(std::string_view path) { return toUtf8(path, encodingOfText(path)); }

class JsonWriter : public FindingsWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) { put("{\n  \"files\": ["); }

  void writeFile(const CheckedFile& file) override {
    std::string text = firstFile_ ? "\n" : ",\n";
    firstFile_ = false;
    text += "    {\"path\": " + jsonString(pathToUtf8(file.shown));
    if (!file.shownDescription.empty()) {
      text += ", \"description\": " + jsonString(pathToUtf8(file.shownDescription));
    }
    text += ", \"findings\": [";
    bool firstFinding = true;
    for (const FileFinding& finding : file.findings.findings) {
      text += firstFinding ? "\n" : ",\n";
      firstFinding = false;
      text += "      " + findingObject(finding, file.encoding);
    }
    text += firstFinding ? "]}" : "\n    ]}";
    put(text);
  }

  void finish(const LintTotals& totals) override {
    put(std::string(firstFile_ ? "]" : "\n  ]") + ",\n  \"errors\": " + std::to_string(totals.errors) +
        ",\n  \"warnings\": " + std::to_string(totals.warnings) + ",\n  \"notes\": " + std::to_string(totals.notes) +
        "\n}\n");
  }

 private:
  static std::string findingObject(const FileFinding& finding, TextEncoding encoding) {
    const FindingKind& kind = findingKind(finding.id);
    std::string text = "{\"id\": " + jsonString(kind.code) +
                       ", \"severity\": " + jsonString(severityName(kind.severity)) +
                       ", \"message\": " + jsonString(toUtf8(finding.message, encoding)) + ", \"lines\": [";
    for (std::size_t i = 0; i < finding.lines.size(); ++i) {
      if (i > 0) text += ", ";
      text += std::to_string(finding.lines[i]);
    }
    text += "]";
    if (!finding.suggestion.empty()) text += ", \"suggestion\": " + jsonString(toUtf8(finding.suggestion, encoding));
    return text + "}";
  }

  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), out_); }

  std::FILE* out_;
  bool firstFile_ = true;
};

}  // namespace

std::unique_ptr<FindingsWriter> makeJsonWriter(std::FILE* out) { return std::make_unique<JsonWriter>(out); }
