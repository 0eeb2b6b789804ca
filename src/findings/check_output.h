// What the steps of a run write: report lines and findings, to the sink.
//
// Every step writes through one CheckOutput, which counts the report's
// bytes (a finding's place in the report is where the count stood) and the
// findings, and remembers the number of the last finding of each kind, so
// that a fix found after its finding can be offered for it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "base/fixed_text.h"
#include "findings/check_sink.h"
#include "findings/finding_kinds.h"

// What a note may say beyond its word and suggestion.
struct NoteDetail {
  std::uint8_t variant = 0;      // which of its kind's texts
  std::int32_t relatedLine = 0;  // the other line it names
};

// The words a finding's text is filled with: its "%s", "%r" and "%l".
struct MessageWords {
  std::string_view argument;
  std::string_view suggestion;
  std::uint8_t variant = 0;
  std::int32_t relatedLine = 0;
};

// The lines a finding is about: single lines (0 for none) and the evidence
// of some kinds.
struct FindingLines {
  std::initializer_list<std::int32_t> lines = {};
  std::initializer_list<Evidence> evidence = {};
  std::span<const std::int32_t> lineArray = {};  // further lines, held in an array
};

class CheckOutput {
 public:
  explicit CheckOutput(CheckSink& sink) : sink_(sink), tellsFindings_(sink.wantsFindings()) {}
  CheckOutput(const CheckOutput&) = delete;
  CheckOutput& operator=(const CheckOutput&) = delete;

  // Bytes of the report as they are.
  void write(std::string_view bytes) {
    written_ += bytes.size();
    sink_.report(bytes);
  }
  // A fixed text as one line, the newline added.
  void line(std::string_view text);
  // A text with values, as printf makes it; every format the report uses
  // ends in a newline, and no line it prints is longer than the buffer.
  void format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Whether the sink is told findings and evidence.
  bool tellsFindings() const { return tellsFindings_; }
  // Evidence of kind at line; nothing when findings are not told.
  void evidence(Evidence kind, std::int32_t line) {
    if (tellsFindings_) sink_.evidence(kind, line);
  }
  // Prints the finding's text with argument in place of each "%s", and a
  // newline, and tells the sink of it with its lines.
  void reportFinding(FindingId id, std::string_view argument = {}, const FindingLines& where = {});
  // Tells the sink of a note (the report holds none) at line.
  void note(FindingId id, std::int32_t line, std::string_view argument, std::string_view suggestion = {},
            const NoteDetail& detail = {});
  // The name on line is likely misspelt for the one findings of kind miss.
  void nameNear(FindingId kind, std::int32_t line) {
    if (tellsFindings_) sink_.nameNear(kind, line);
  }
  // Offers a fix for the last finding made of kind id, if there is one.
  void offerFix(FindingId id, std::string_view label, bool choice, std::span<const FixEdit> edits);
  // Offers a fix for the next finding of kind id, which is yet to be made.
  void offerFixAhead(FindingId id, std::string_view label, bool choice, std::span<const FixEdit> edits);

  CheckSink& sink() { return sink_; }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  void tell(const Finding& finding);

  CheckSink& sink_;
  const bool tellsFindings_;
  std::uint64_t written_ = 0;
  std::uint32_t findingCount_ = 0;
  std::array<std::uint32_t, kFindingKindCount> lastOfKind_ = [] {
    std::array<std::uint32_t, kFindingKindCount> none{};
    none.fill(kNone);
    return none;
  }();
};

// The message of a finding as a front end shows it: an error's or warning's
// text without its prefix, a note's with its words in place.
void formatFindingMessage(FindingId id, const MessageWords& words, FixedText<511>& message);
