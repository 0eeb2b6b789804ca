// Streams for running the checker in-process on bytes a test supplies.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/check_record.h"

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

// A read-only stream over bytes that fails as a disk or pipe can: reads give
// EIO once failAfter bytes have been read in total (counting every reading),
// and with failSeek a seek gives EIO and so does every read after it, as on
// a failing disk, so that a reading after a failed rewind shows. Used to
// show that a failed read or rewind is never taken for the end of the file.
struct FailingStreamPlan {
  std::size_t failAfter = static_cast<std::size_t>(-1);
  bool failSeek = false;
};
std::FILE* openFailingStream(std::string_view bytes, FailingStreamPlan plan);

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

// Runs pass-level code that prints, returning what it printed.
template <typename Step>
std::string capture(Step step) {
  TempStream out;
  step(out.get());
  return out.contents();
}
