#include "lint/sarif_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lint/file_uri.h"
#include "lint/rule_texts.h"
#include "text/json_string.h"

namespace {

// Used both to define the base and to refer to it; the two must be the same for a viewer to
// resolve relative paths.
constexpr std::string_view kBaseId = "SRCROOT";

std::string_view levelOf(Severity severity) {
  // SARIF's levels have the linter's names.
  return severityName(severity);
}

std::string textObject(std::string_view text) { return "{\"text\": " + jsonString(text) + "}"; }

std::string helpObject(FindingId id) {
  return "{\"text\": " + jsonString(ruleHelpText(id)) + ", \"markdown\": " + jsonString(ruleHelpMarkdown(id)) + "}";
}

// Every kind of finding, in the order of the table, so a result's
// ruleIndex is its id's number.
std::string rulesArray() {
  std::string rules = "[";
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const FindingKind& kind = allFindingKinds()[i];
    // The separator goes before each item, as JSON allows no comma after the last.
    rules += i == 0 ? "\n" : ",\n";
    rules += "          {\"id\": " + jsonString(kind.code) +
             ", \"shortDescription\": " + textObject(ruleTitle(kind.id)) +
             ", \"fullDescription\": " + textObject(ruleSummary(kind.id)) + ", \"help\": " + helpObject(kind.id) +
             ", \"defaultConfiguration\": {\"level\": " + jsonString(levelOf(kind.severity)) + "}}";
  }
  return rules + "\n        ]";
}

class SarifWriter : public FindingsWriter {
 public:
  // Leaves the results array open on its own line; writeResult and finish depend on that for their
  // line breaks and brackets.
  SarifWriter(std::FILE* out, const SarifSetting& setting) : out_(out), setting_(setting) {
    put("{\n"
        "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
        "  \"version\": \"2.1.0\",\n"
        "  \"runs\": [\n"
        "    {\n"
        "      \"tool\": {\"driver\": {\"name\": \"animal-lint\", \"version\": " +
        jsonString(setting.version) + ", \"semanticVersion\": " + jsonString(setting.version) +
        ",\n        \"rules\": " + rulesArray() + "}},\n" + "      \"originalUriBaseIds\": {" + jsonString(kBaseId) +
        ": {\"uri\": " + jsonString(folderUri(setting.workingFolder)) + "}},\n" + "      \"results\": [");
  }

  // The file's location is worked out once, for all its results.
  void beginFile(const CheckedFile& file) override {
    location_ = artifactLocation(file.animal, static_cast<long>(artifacts_.size()));
    encoding_ = file.encoding;
    lineCount_ = file.lineCount;
    bytes_ = file.bytes;
    cursor_ = {};
    artifacts_.push_back(
        "{\"location\": " + artifactLocation(file.animal, -1) + ", \"roles\": [\"analysisTarget\"]" +
        ", \"encoding\": " + jsonString(file.encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252") + "}");
  }

  void writeFinding(const FindingView& finding) override { writeResult(finding); }

  void endFile() override { bytes_ = {}; }

  // Nothing is written yet, because the results array is still open. One call is enough to make
  // finish report the run as unsuccessful.
  void noteTrouble(std::string_view /*shown*/, const std::filesystem::path& path, std::string_view message) override {
    notifications_.push_back(
        "{\"level\": \"error\", \"message\": " + textObject(message) +
        ", \"locations\": [{\"physicalLocation\": {\"artifactLocation\": " + artifactLocation(path, -1) + "}}]}");
  }

  void finish(const LintTotals& /*totals*/) override {
    // With no results the bracket closes right where it was opened, giving "[]"; otherwise it goes
    // on a line of its own.
    std::string text = firstResult_ ? "],\n" : "\n      ],\n";
    text += "      \"artifacts\": " + joined(artifacts_) + ",\n";
    text += "      \"invocations\": [{\"executionSuccessful\": ";
    // Findings do not count as failure here, only paths that caused trouble.
    text += notifications_.empty() ? "true" : "false";
    if (!notifications_.empty()) text += ", \"toolExecutionNotifications\": " + joined(notifications_);
    text += "}]\n    }\n  ]\n}\n";
    put(text);
  }

 private:
  // A location relative to the working folder where the file lies in it,
  // absolute otherwise; index is the artifact's, or -1 for none.
  std::string artifactLocation(const std::filesystem::path& path, long index) const {
    // An empty result means that the file lies outside the working folder, so no base id may be
    // given.
    const std::string relative = relativeUri(path, setting_.workingFolder);
    // Both forms leave the object open, so that the index can still be added before the closing
    // brace.
    std::string location = relative.empty()
                               ? "{\"uri\": " + jsonString(absoluteUri(path))
                               : "{\"uri\": " + jsonString(relative) + ", \"uriBaseId\": " + jsonString(kBaseId);
    // Zero is the first artifact, hence a negative number for none.
    if (index >= 0) location += ", \"index\": " + std::to_string(index);
    return location + "}";
  }

  // A finding about no line (a setting that is missing) is about the whole
  // file, and viewers show it so.
  std::string physicalLocation(std::int32_t line) const {
    std::string location = "{\"artifactLocation\": " + location_;
    if (line > 0) {
      location += ", \"region\": {\"startLine\": " + std::to_string(line) + "}";
    } else {
      location += ", \"region\": {\"startLine\": 1, \"endLine\": " + std::to_string(std::max(1, lineCount_)) + "}";
    }
    return location + "}";
  }

  // A result is made whole before any of it is written, so that one that
  // cannot be made leaves the log valid.
  void writeResult(const FindingView& finding) {
    const FindingKind& kind = findingKind(finding.id);
    const std::int32_t first = finding.lines.empty() ? 0 : finding.lines.front();
    const std::size_t shown = std::min(finding.lines.size(), kMostLinesShown);
    std::string message = toUtf8(finding.message, encoding_);
    if (linesBeyond(finding, shown) > 0)
      message += " (and " + std::to_string(linesBeyond(finding, shown)) + " more lines)";
    std::string text = firstResult_ ? "\n" : ",\n";
    text += "        {\"ruleId\": " + jsonString(kind.code) +
            ", \"ruleIndex\": " + std::to_string(static_cast<std::size_t>(kind.id)) +
            ", \"level\": " + jsonString(levelOf(kind.severity)) + ", \"message\": " + textObject(message) +
            ", \"locations\": [{\"physicalLocation\": " + physicalLocation(first) + "}]";
    if (!finding.fixes.empty()) text += ", \"fixes\": " + fixesArray(finding.fixes);
    if (shown > 1) {
      text += ", \"relatedLocations\": [";
      for (std::size_t i = 1; i < shown; ++i) {
        if (i > 1) text += ", ";
        text += "{\"id\": " + std::to_string(i) + ", \"message\": " + textObject("Here too.") +
                ", \"physicalLocation\": " + physicalLocation(finding.lines[i]) + "}";
      }
      text += "]";
    }
    put(text + "}");
    firstResult_ = false;
  }

  // Where line (from 1) starts in the file's bytes. Findings come mostly in
  // the order of their lines, so the search goes on from the last line
  // asked for, and starts over only for a line before it.
  std::size_t lineStart(std::int32_t line) {
    if (line < cursor_.line) cursor_ = {};
    while (cursor_.line < line && cursor_.offset < bytes_.size()) {
      const std::size_t newline = bytes_.find('\n', cursor_.offset);
      cursor_.offset = newline == std::string_view::npos ? bytes_.size() : newline + 1;
      ++cursor_.line;
    }
    return cursor_.offset;
  }

  // Each fix as the file's byte ranges it replaces, in one change of the
  // finding's file.
  std::string fixesArray(std::span<const LoggedFix> fixes) {
    std::string text = "[";
    for (const LoggedFix& fix : fixes) {
      if (text.size() > 1) text += ", ";
      text += "{\"description\": " + textObject(toUtf8(fix.label, encoding_)) +
              ", \"artifactChanges\": [{\"artifactLocation\": " + location_ + ", \"replacements\": [";
      for (std::size_t i = 0; i < fix.edits.size(); ++i) {
        const LoggedEdit& edit = fix.edits[i];
        if (i > 0) text += ", ";
        text += "{\"deletedRegion\": {\"byteOffset\": " + std::to_string(lineStart(edit.line) + edit.start) +
                ", \"byteLength\": " + std::to_string(edit.end - edit.start) +
                "}, \"insertedContent\": " + textObject(toUtf8(edit.text, encoding_)) + "}";
      }
      text += "]}]}";
    }
    return text + "]";
  }

  static std::string joined(const std::vector<std::string>& items) {
    // Reached for the artifacts when no file could be checked.
    if (items.empty()) return "[]";
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      text += i == 0 ? "\n        " : ",\n        ";
      text += items[i];
    }
    return text + "\n      ]";
  }

  // A failed write leaves the stream's error flag set, where the owner of the stream can find it.
  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), out_); }

  std::FILE* out_;
  SarifSetting setting_;
  bool firstResult_ = true;
  // Of the file being written: its artifact location with its index.
  std::string location_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  std::int32_t lineCount_ = 0;
  std::string_view bytes_;  // of the file being written
  struct {
    std::int32_t line = 1;
    std::size_t offset = 0;
  } cursor_;
  // Written at the end, as the results reach them by index: one line a file.
  std::vector<std::string> artifacts_;
  std::vector<std::string> notifications_;
};

}  // namespace

// The start of the document is already written to out when this returns.
std::unique_ptr<FindingsWriter> makeSarifWriter(std::FILE* out, const SarifSetting& setting) {
  return std::make_unique<SarifWriter>(out, setting);
}
