// Running the checker in-process on bytes a test supplies, and streams for
// the front ends' code that reads or writes them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/check_record.h"
#include "findings/check_output.h"
#include "findings/check_sink.h"

// A temporary file holding the given bytes, positioned at its start.
class TempStream {
 public:
  explicit TempStream(std::string_view bytes = {});
  ~TempStream();
  TempStream(const TempStream&) = delete;
  TempStream& operator=(const TempStream&) = delete;

  std::FILE* get() const { return file_; }
  // Everything written to the stream so far.
  std::string contents() const;

 private:
  std::FILE* file_;
};

// A read-only stream over bytes, with no descriptor, whose reads give EIO
// once failAfter bytes have been read: a failed read is never taken for the
// end of the file.
std::FILE* openFailingStream(std::string_view bytes, std::size_t failAfter = static_cast<std::size_t>(-1));

// A sink that keeps the report's bytes.
struct ReportText : CheckSink {
  std::string text;
  void report(std::string_view bytes) override { text.append(bytes); }
};

// Runs the whole check on the given animal file bytes (and description bytes
// when given) and returns what it printed.
std::string checkOutput(std::string_view animal, const std::string* description = nullptr);
std::string checkOutput(std::string_view animal, const std::string& description);

// Runs the whole check and leaves the final record in record.
std::string checkOutput(CheckRecord& record, std::string_view animal);

// Runs one pass alone on the given file, after its starting values, and
// returns what it printed. Settings of the other pass may be set beforehand.
// The fields of one pass at their starting values, the others as they are,
// for a test that runs the steps of a run one by one on a record it reuses.
void setFirstPassDefaults(CheckRecord& record);
void setSecondPassDefaults(CheckRecord& record);

std::string firstPassOutput(CheckRecord& record, std::string_view animal);
std::string secondPassOutput(CheckRecord& record, std::string_view animal);

// The first pass and its findings, as the run makes them, the counts then settled.
std::string firstFindingsOutput(CheckRecord& record, std::string_view animal);

// Runs code that writes to a stream, returning what it wrote.
template <typename Step>
std::string capture(Step step) {
  TempStream out;
  step(out.get());
  return out.contents();
}

// Runs pass-level code that prints, returning what it printed.
template <typename Step>
std::string captureReport(Step step) {
  ReportText report;
  CheckOutput out(report);
  step(out);
  return report.text;
}
