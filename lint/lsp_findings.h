// A file's findings in the protocol's terms: diagnostics where the settings
// and headers they are about stand, and the core's fixes as code actions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint/file_findings.h"
#include "lint/lsp_disk.h"

struct Range {
  Position start;
  Position end;
  bool operator==(const Range&) const = default;
  bool contains(Position place) const;
};

nlohmann::json toJson(Position place);
nlohmann::json toJson(const Range& range);

// Where the setting or header that the checker read on each line stands,
// from its key to the end of what is written before a comment; a line the
// checker passes over (a comment, a blank line) is its whole text.
class SettingRanges {
 public:
  // checked: the bytes the check read, line for line those of places.
  // lines: the lines whose ranges are wanted, in any order.
  SettingRanges(std::string_view checked, const DiskPlaces& places, std::vector<std::int32_t> lines);
  // line 0, about no line, is the start of the file.
  Range rangeOf(std::int32_t line) const;

 private:
  struct Span {
    std::int32_t line;
    std::size_t start;  // in the line
    std::size_t end;
  };
  const DiskPlaces& places_;
  std::vector<Span> spans_;  // by line
};

// The ranges of each finding: its first line's, then its other lines'.
std::vector<std::vector<Range>> findingRanges(const FileFindings& findings, std::string_view checked,
                                              const DiskPlaces& places);

// The diagnostics of findings, whose messages are in the bytes of a file
// of encoding; ranges as findingRanges gives them. Each is its JSON text: a
// file dense with findings has thousands, and building them as JSON values
// to be written out took twice as long as the check.
std::vector<std::string> diagnosticsOf(const FileFindings& findings, const std::vector<std::vector<Range>>& ranges,
                                       TextEncoding encoding, const std::string& uri);

// The JSON array of diagnostics given as texts.
std::string diagnosticArray(const std::vector<std::string>& diagnostics);

// The quick fixes of a finding, whose diagnostic is given: a certain fix is
// one action, the preferred one; a fix that needs a choice is one action
// for each alternative. The edits are places in the file's bytes (places),
// their texts in its encoding.
nlohmann::json quickFixes(const FileFinding& finding, const nlohmann::json& diagnostic, const std::string& uri,
                          const DiskPlaces& places, TextEncoding encoding);
