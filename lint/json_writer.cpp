#include "lint/json_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lint/file_uri.h"
#include "text/json_string.h"

namespace {

// "NAME": the path, and "NAMEBytes": its bytes when they are not UTF-8.
std::string pathMembers(std::string_view name, std::string_view path) {
  std::string members = "\"" + std::string(name) + "\": " + jsonString(path);
  if (encodingOfText(path) != TextEncoding::Utf8) {
    members += ", \"" + std::string(name) + "Bytes\": " + jsonString(percentEncodedPath(path));
  }
  return members;
}

// Each fix with its edits, the texts decoded as the message is; a choice,
// one of several alternatives, says so.
std::string fixesArray(std::span<const LoggedFix> fixes, TextEncoding encoding) {
  std::string text = "[";
  for (const LoggedFix& fix : fixes) {
    if (text.size() > 1) text += ", ";
    text += "{\"label\": " + jsonString(toUtf8(fix.label, encoding));
    if (fix.choice) text += ", \"choice\": true";
    text += ", \"edits\": [";
    for (std::size_t i = 0; i < fix.edits.size(); ++i) {
      const LoggedEdit& edit = fix.edits[i];
      if (i > 0) text += ", ";
      text += "{\"line\": " + std::to_string(edit.line) + ", \"start\": " + std::to_string(edit.start) +
              ", \"end\": " + std::to_string(edit.end) + ", \"text\": " + jsonString(toUtf8(edit.text, encoding)) + "}";
    }
    text += "]}";
  }
  return text + "]";
}

std::string findingObject(const FindingView& finding, TextEncoding encoding) {
  const FindingKind& kind = findingKind(finding.id);
  std::string text = "{\"id\": " + jsonString(kind.code) +
                     ", \"severity\": " + jsonString(severityName(kind.severity)) +
                     ", \"message\": " + jsonString(toUtf8(finding.message, encoding)) + ", \"lines\": [";
  const std::size_t shown = std::min(finding.lines.size(), kMostLinesShown);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(finding.lines[i]);
  }
  // A finding about the whole file has no line, and says so.
  text += finding.lines.empty() ? "], \"file\": true" : "]";
  if (linesBeyond(finding, shown) > 0) text += ", \"moreLines\": " + std::to_string(linesBeyond(finding, shown));
  if (!finding.suggestion.empty()) text += ", \"suggestion\": " + jsonString(toUtf8(finding.suggestion, encoding));
  if (!finding.fixes.empty()) text += ", \"fixes\": " + fixesArray(finding.fixes, encoding);
  return text + "}";
}

class JsonWriter : public FindingsWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) { put("{\n  \"files\": ["); }

  void beginFile(const CheckedFile& file) override {
    std::string text = firstFile_ ? "\n" : ",\n";
    firstFile_ = false;
    text += "    {" + pathMembers("path", file.shown);
    if (!file.shownDescription.empty()) text += ", " + pathMembers("description", file.shownDescription);
    put(text + ", \"findings\": [");
    encoding_ = file.encoding;
    firstFinding_ = true;
  }

  // Each finding is made whole before any of it is written, so that one
  // that cannot be made leaves the output valid.
  void writeFinding(const FindingView& finding) override {
    const std::string text = (firstFinding_ ? "\n      " : ",\n      ") + findingObject(finding, encoding_);
    firstFinding_ = false;
    put(text);
  }

  void endFile() override { put(firstFinding_ ? "]}" : "\n    ]}"); }

  void noteTrouble(std::string_view shown, const std::filesystem::path& /*path*/, std::string_view message) override {
    unchecked_.push_back("{" + pathMembers("path", shown) + ", \"message\": " + jsonString(message) + "}");
  }

  void finish(const LintTotals& totals) override {
    std::string text = firstFile_ ? "],\n  \"unchecked\": [" : "\n  ],\n  \"unchecked\": [";
    for (std::size_t i = 0; i < unchecked_.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + unchecked_[i];
    text += unchecked_.empty() ? "]" : "\n  ]";
    put(text + ",\n  \"errors\": " + std::to_string(totals.errors) + ",\n  \"warnings\": " +
        std::to_string(totals.warnings) + ",\n  \"notes\": " + std::to_string(totals.notes) + "\n}\n");
  }

 private:
  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), out_); }

  std::FILE* out_;
  bool firstFile_ = true;
  bool firstFinding_ = true;
  TextEncoding encoding_ = TextEncoding::Utf8;
  // The paths that could not be checked, written at the end: one line each.
  std::vector<std::string> unchecked_;
};

}  // namespace

std::unique_ptr<FindingsWriter> makeJsonWriter(std::FILE* out) { return std::make_unique<JsonWriter>(out); }
