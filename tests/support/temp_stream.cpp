/*
 * Runs the checker, or single passes of it, inside the test process on bytes held in temporary
 * files, and returns the printed text. The output helpers share one path: fill a TempStream with
 * input, run the step inside capture, and read back what it wrote. A separate stream type built on
 * fopencookie fails reads or seeks on demand. The defaults helpers put a reused record back to the
 * starting values of one pass.
 */
#include "support/temp_stream.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "check/run_sequence.h"
#include "passes/first_findings.h"
#include "passes/first_pass.h"
#include "passes/second_pass.h"

TempStream::TempStream(std::string_view bytes) : file_(std::tmpfile()) {
  if (file_ == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  // Reading must start at the first byte, and a stream needs a repositioning between writing and
  // reading.
  std::rewind(file_);
}

TempStream::~TempStream() { std::fclose(file_); }

// Reads from the start whatever the position was, and leaves the stream at its end.
std::string TempStream::contents() const {
  std::fflush(file_);
  std::rewind(file_);
  std::string text;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file_)) > 0) text.append(block, got);
  return text;
}

namespace {

struct FailingSource {
  std::string bytes;
  FailingStreamPlan plan;
  std::size_t position = 0;
  std::size_t delivered = 0;  // over every reading, so a second reading can fail
  bool seekFailed = false;
};

// Returns 0 at the end of the bytes but -1 with EIO once the limit is reached. With 10 bytes and a
// limit of 15, the first reading gets all 10, and a second one after a rewind gets 5 and then
// fails.
ssize_t readFailing(void* cookie, char* buffer, std::size_t size) {
  auto& source = *static_cast<FailingSource*>(cookie);
  if (source.seekFailed || source.delivered >= source.plan.failAfter) {
    errno = EIO;
    return -1;
  }
  // The check above keeps delivered below failAfter, so the last subtraction cannot wrap.
  std::size_t n = std::min({size, source.bytes.size() - source.position, source.plan.failAfter - source.delivered});
  std::memcpy(buffer, source.bytes.data() + source.position, n);
  source.position += n;
  source.delivered += n;
  return static_cast<ssize_t>(n);
}

int seekFailing(void* cookie, off64_t* offset, int whence) {
  auto& source = *static_cast<FailingSource*>(cookie);
  if (source.plan.failSeek || whence != SEEK_SET) {
    // A seek refused only for its whence leaves this false, so later reads still work.
    source.seekFailed = source.plan.failSeek;
    errno = EIO;
    return -1;
  }
  source.position = std::min(static_cast<std::size_t>(*offset), source.bytes.size());
  return 0;
}

int closeFailing(void* cookie) {
  delete static_cast<FailingSource*>(cookie);
  return 0;
}

}  // namespace

// The stream owns the source: fclose calls closeFailing, which deletes it. The null entry is the
// write callback, as the stream is read-only.
std::FILE* openFailingStream(std::string_view bytes, FailingStreamPlan plan) {
  auto* source = new FailingSource{std::string(bytes), plan};
  return fopencookie(source, "r", {readFailing, nullptr, seekFailing, closeFailing});
}

std::string checkOutput(CheckRecord& record, std::string_view animal) {
  TempStream input(animal);
  return capture([&](std::FILE* out) { runCheck(record, input.get(), nullptr, out); });
}

std::string checkOutput(std::string_view animal, const std::string* description) {
  TempStream input(animal);
  CheckRecord record;
  if (description == nullptr) {
    return capture([&](std::FILE* out) { runCheck(record, input.get(), nullptr, out); });
  }
  TempStream text(*description);
  return capture([&](std::FILE* out) { runCheck(record, input.get(), text.get(), out); });
}

std::string checkOutput(std::string_view animal, const std::string& description) {
  return checkOutput(animal, &description);
}

std::string firstPassOutput(CheckRecord& record, std::string_view animal) {
  TempStream file(animal);
  setFirstPassDefaults(record);
  return capture([&](std::FILE* out) { runFirstPass(record, file.get(), out); });
}

std::string secondPassOutput(CheckRecord& record, std::string_view animal) {
  TempStream file(animal);
  setSecondPassDefaults(record);
  return capture([&](std::FILE* out) { runSecondPass(record, file.get(), out); });
}

// The counts are settled after the findings are printed, so the findings are made on the counts as
// the pass left them.
std::string firstFindingsOutput(CheckRecord& record, std::string_view animal) {
  TempStream file(animal);
  setFirstPassDefaults(record);
  const std::string out = capture([&](std::FILE* stream) {
    runFirstPass(record, file.get(), stream);
    reportFirstPassFindings(record, stream);
  });
  settleAnimalCounts(record.identity);
  return out;
}

void setFirstPassDefaults(CheckRecord& record) {
  record.identity = IdentitySettings{};
  record.structure = FileStructure{};
  // Only this flag of the pair state is reset here; setSecondPassDefaults resets all of it.
  record.pairs.pairPending = false;
  record.firstLines = FirstPassLines{};
}

void setSecondPassDefaults(CheckRecord& record) {
  record.behavior = BehaviorSettings{};
  record.pairs = PairState{};
  record.secondLines = SecondPassLines{};
  record.terrain = TerrainTally{};
  // The tally starts with the whole exhibit unallocated, so a test that needs a certain size must
  // set exhibitSquares before this call.
  record.terrain.unallocatedSquares = record.exhibit.exhibitSquares;
  record.objects = ObjectTally{};
  record.items = ItemTally{};
}
