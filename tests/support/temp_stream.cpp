/*
 * Gives tests streams with chosen content or a chosen read error, and runs the whole check or a
 * single pass with its report returned as a string. The single-pass helpers first reset the parts
 * of the record that their pass fills, then point record.output at the capturing output before the
 * pass runs. What those resets leave alone, such as record.exhibit, reaches the pass as the test
 * set it.
 */
#include "support/temp_stream.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "check/check.h"
#include "check/run_sequence.h"
#include "passes/first_findings.h"
#include "passes/first_pass.h"
#include "passes/second_pass.h"

TempStream::TempStream(std::string_view bytes) : file_(std::tmpfile()) {
  if (file_ == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  // Reading has to start at the first byte, not where the write ended.
  std::rewind(file_);
}

TempStream::~TempStream() { std::fclose(file_); }

// Flushes what was written and reads from the start, which leaves the stream's position at the end
// of the file.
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

// Lives on the heap for as long as its stream is open; closeFailing deletes it when the stream is
// closed.
struct FailingSource {
  std::string bytes;
  std::size_t failAfter;
  std::size_t position = 0;
};

ssize_t readFailing(void* cookie, char* buffer, std::size_t size) {
  auto& source = *static_cast<FailingSource*>(cookie);
  if (source.position >= source.failAfter) {
    errno = EIO;
    return -1;
  }
  // Stops short at failAfter, so the bytes before it are delivered and the next read fails: with
  // 10 bytes and failAfter 4, a large read gets 4, then EIO. If failAfter is beyond the bytes, n
  // becomes 0 and the stream ends normally.
  const std::size_t n = std::min({size, source.bytes.size() - source.position, source.failAfter - source.position});
  std::memcpy(buffer, source.bytes.data() + source.position, n);
  source.position += n;
  return static_cast<ssize_t>(n);
}

int closeFailing(void* cookie) {
  delete static_cast<FailingSource*>(cookie);
  return 0;
}

}  // namespace

std::FILE* openFailingStream(std::string_view bytes, std::size_t failAfter) {
  auto* source = new FailingSource{std::string(bytes), failAfter};
  return fopencookie(source, "r", {readFailing, nullptr, nullptr, closeFailing});
}

std::string checkOutput(CheckRecord& record, std::string_view animal) {
  ReportText report;
  runCheckOnRecord(record, {animal, {}, false}, report);
  return report.text;
}

// A null description means none was given, which the last field tells apart from one that is
// empty.
std::string checkOutput(std::string_view animal, const std::string* description) {
  ReportText report;
  runCheck(
      {animal, description != nullptr ? std::string_view(*description) : std::string_view{}, description != nullptr},
      report);
  return report.text;
}

std::string checkOutput(std::string_view animal, const std::string& description) {
  return checkOutput(animal, &description);
}

std::string firstPassOutput(CheckRecord& record, std::string_view animal) {
  setFirstPassDefaults(record);
  return captureReport([&](CheckOutput& out) {
    record.output = &out;
    runFirstPass(record, animal, out);
  });
}

std::string secondPassOutput(CheckRecord& record, std::string_view animal) {
  setSecondPassDefaults(record);
  return captureReport([&](CheckOutput& out) {
    record.output = &out;
    runSecondPass(record, animal, out);
  });
}

std::string firstFindingsOutput(CheckRecord& record, std::string_view animal) {
  setFirstPassDefaults(record);
  const std::string out = captureReport([&](CheckOutput& output) {
    record.output = &output;
    runFirstPass(record, animal, output);
    reportFirstPassFindings(record, output);
  });
  // Runs after the report has been captured and changes the record's identity, so a test that
  // looks at the record sees the settled counts.
  settleAnimalCounts(record.identity);
  return out;
}

void setFirstPassDefaults(CheckRecord& record) {
  record.identity = IdentitySettings{};
  record.structure = FileStructure{};
  // Only this flag of pairs is cleared here; setSecondPassDefaults replaces the whole of it.
  record.pairs.pairPending = false;
  record.firstLines = FirstPassLines{};
}

void setSecondPassDefaults(CheckRecord& record) {
  record.behavior = BehaviorSettings{};
  record.pairs = PairState{};
  record.secondLines = SecondPassLines{};
  record.terrain = TerrainTally{};
  // Must follow the reset of terrain, which would overwrite it. The count comes from
  // record.exhibit, so exhibitSquares has to be set before this call.
  record.terrain.unallocatedSquares = record.exhibit.exhibitSquares;
  record.objects = ObjectTally{};
  record.items = ItemTally{};
}
