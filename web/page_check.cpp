// The page's way into the core: one whole check of two files held in memory.
//
// The script copies the animal file and the description into buffers it
// allocates in the module, calls pageCheck, and reads the report and its
// line marks from the PageResult it gets back. Both stay valid until the
// next check, which frees them. The record is a static: it is a few
// kilobytes, too much for the module's small stack.
#include "page_check.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/check_record.h"
#include "check/run_sequence.h"

namespace {

CheckRecord record;
PageResult result;

// A stream that reads exactly size bytes from data. Some C libraries refuse
// a memory stream of size 0; an empty file must still be checked, and a
// stream opened for update on one spare byte starts out empty.
std::FILE* openBytes(const char* data, std::uint32_t size) {
  if (size > 0) return fmemopen(const_cast<char*>(data), size, "r");
  std::FILE* empty = fmemopen(nullptr, 0, "r");
  if (empty != nullptr) return empty;
  static char spare[1];
  return fmemopen(spare, sizeof spare, "w+");
}

void releaseResult() {
  std::free(result.report);
  std::free(result.marks);
  result = PageResult{};
}

}  // namespace

extern "C" PageResult* pageCheck(const char* animal, std::uint32_t animalSize, const char* description,
                                 std::uint32_t descriptionSize, int hasDescription) {
  releaseResult();
  std::FILE* animalFile = openBytes(animal, animalSize);
  std::FILE* descriptionFile = hasDescription != 0 ? openBytes(description, descriptionSize) : nullptr;
  char* report = nullptr;
  std::size_t reportSize = 0;
  char* marks = nullptr;
  std::size_t marksSize = 0;
  std::FILE* out = open_memstream(&report, &reportSize);
  std::FILE* lineMarks = open_memstream(&marks, &marksSize);
  if (animalFile == nullptr || out == nullptr || lineMarks == nullptr ||
      (hasDescription != 0 && descriptionFile == nullptr)) {
    result.failed = 1;
  } else {
    // Each check starts from a fresh record, as the command line's does.
    std::destroy_at(&record);
    std::construct_at(&record);
    record.run.lineMarks = lineMarks;
    result.failed = runCheck(record, animalFile, descriptionFile, out) ? 0 : 1;
  }
  // Closing the memory streams fixes their final buffers and sizes.
  if (out != nullptr) std::fclose(out);
  if (lineMarks != nullptr) std::fclose(lineMarks);
  if (animalFile != nullptr) std::fclose(animalFile);
  if (descriptionFile != nullptr) std::fclose(descriptionFile);
  result.report = report;
  result.reportSize = static_cast<std::uint32_t>(reportSize);
  result.marks = marks;
  result.marksSize = static_cast<std::uint32_t>(marksSize);
  return &result;
}
