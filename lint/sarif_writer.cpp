#include "lint/sarif_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lint/file_uri.h"
#include "lint/rule_texts.h"
#include "text/json_string.h"

namespace {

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
    artifacts_.push_back(
        "{\"location\": " + artifactLocation(file.animal, -1) + ", \"roles\": [\"analysisTarget\"]" +
        ", \"encoding\": " + jsonString(file.encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252") + "}");
  }

  void writeFinding(const FindingView& finding) override { writeResult(finding); }

  void endFile() override {}

  void noteTrouble(std::string_view /*shown*/, const std::filesystem::path& path, std::string_view message) override {
    notifications_.push_back(
        "{\"level\": \"error\", \"message\": " + textObject(message) +
        ", \"locations\": [{\"physicalLocation\": {\"artifactLocation\": " + artifactLocation(path, -1) + "}}]}");
  }

  void finish(const LintTotals& /*totals*/) override {
    std::string text = firstResult_ ? "],\n" : "\n      ],\n";
    text += "      \"artifacts\": " + joined(artifacts_) + ",\n";
    text += "      \"invocations\": [{\"executionSuccessful\": ";
    text += notifications_.empty() ? "true" : "false";
    if (!notifications_.empty()) text += ", \"toolExecutionNotifications\": " + joined(notifications_);
    text += "}]\n    }\n  ]\n}\n";
    put(text);
  }

 private:
  // A location relative to the working folder where the file lies in it,
  // absolute otherwise; index is the artifact's, or -1 for none.
  std::string artifactLocation(const std::filesystem::path& path, long index) const {
    const std::string relative = relativeUri(path, setting_.workingFolder);
    std::string location = relative.empty()
                               ? "{\"uri\": " + jsonString(absoluteUri(path))
                               : "{\"uri\": " + jsonString(relative) + ", \"uriBaseId\": " + jsonString(kBaseId);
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

  static std::string joined(const std::vector<std::string>& items) {
    if (items.empty()) return "[]";
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      text += i == 0 ? "\n        " : ",\n        ";
      text += items[i];
    }
    return text + "\n      ]";
  }

  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), out_); }

  std::FILE* out_;
  SarifSetting setting_;
  bool firstResult_ = true;
  // Of the file being written: its artifact location with its index.
  std::string location_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  std::int32_t lineCount_ = 0;
  // Written at the end, as the results reach them by index: one line a file.
  std::vector<std::string> artifacts_;
  std::vector<std::string> notifications_;
};

}  // namespace

std::unique_ptr<FindingsWriter> makeSarifWriter(std::FILE* out, const SarifSetting& setting) {
  return std::make_unique<SarifWriter>(out, setting);
}
