// The findings of one check handed to a writer as the run tells them, so a
// file of millions of findings is written in the memory of a few.
//
// A finding is whole when the run tells it but for the fixes that follow
// it, so each is written on when the next one comes or the run ends. Of
// each finding at most kMostLinesShown lines and fixes are kept, and of the
// evidence as many lines of each kind; the count of all of them is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "findings/check_sink.h"
#include "findings/finding_log.h"
#include "lint/findings_writer.h"

class FindingStream : public CheckSink {
 public:
  explicit FindingStream(FindingsWriter& writer) : writer_(writer) {}

  bool wantsFindings() const override { return true; }
  void evidence(Evidence kind, std::int32_t line) override;
  void nameNear(FindingId kind, std::int32_t line) override;
  void finding(const Finding& finding) override;
  void fix(const FixOffer& fix) override;

  // Writes the last finding; the run is over.
  void finish();

  // The findings written, by severity (error, warning, note).
  std::array<std::size_t, 3> written = {};

 private:
  // The first lines of something there may be millions of, and how many.
  struct FirstLines {
    std::vector<std::int32_t> lines;
    std::size_t count = 0;
    void add(std::int32_t line);
  };

  struct Pending {
    bool held = false;
    std::uint32_t number = 0;
    FindingId id = FindingId::MissingFamily;
    std::string message;
    std::string suggestion;
    std::vector<std::int32_t> lines;
    std::size_t lineCount = 0;
    std::vector<LoggedFix> fixes;
  };

  static constexpr std::size_t kEvidenceKinds = static_cast<std::size_t>(Evidence::IgnoredKeeperFood) + 1;

  void gather(const FirstLines& more, std::size_t& dropped);
  void keepFix(std::vector<LoggedFix>& fixes, const FixOffer& fix);
  void writePending();

  FindingsWriter& writer_;
  Pending pending_;
  std::array<FirstLines, kEvidenceKinds> evidence_;
  std::array<FirstLines, kFindingKindCount> namesNear_;
  std::array<std::vector<LoggedFix>, kFindingKindCount> fixesAhead_;
};
