// libFuzzer entry point: one whole check per input.
//
// An input is an animal file, optionally followed by a description file. The
// first "%%description%%" splits them, and one line feed right after it
// belongs to the marker. Without the marker the check runs with no
// description; with the marker and nothing after it, with an empty one. The
// parts are read through in-memory streams, so a run opens no files of its
// own; the report goes to /dev/null, since only crashes, hangs, sanitizer
// reports, the disagreements of the line readers (reader_agreement.h) and
// of the number readers (number_agreement.h), and findings logged for a
// front end that differ from the report (findings_agreement.h) count here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/check_record.h"
#include "check/run_sequence.h"
#include "findings_agreement.h"
#include "number_agreement.h"
#include "reader_agreement.h"

namespace {

constexpr std::string_view kDescriptionMarker = "%%description%%";

// glibc refuses fmemopen on zero bytes; /dev/null reads as an empty file
// that rewinds like any other.
std::FILE* openBytes(std::vector<char>& bytes) {
  if (bytes.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(bytes.data(), bytes.size(), "r");
}

std::FILE* discardingOutput() {
  static std::FILE* const sink = std::fopen("/dev/null", "w");
  if (sink == nullptr) std::abort();
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = input.find(kDescriptionMarker);
  const std::string_view animalPart = input.substr(0, marker);
  // fmemopen wants buffers of its own to read from; libFuzzer's are const.
  std::vector<char> animalBytes(animalPart.begin(), animalPart.end());
  std::vector<char> descriptionBytes;
  if (marker != std::string_view::npos) {
    std::string_view rest = input.substr(marker + kDescriptionMarker.size());
    if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
    descriptionBytes.assign(rest.begin(), rest.end());
  }

  std::FILE* animalFile = openBytes(animalBytes);
  std::FILE* description = marker == std::string_view::npos ? nullptr : openBytes(descriptionBytes);
  if (animalFile == nullptr || (marker != std::string_view::npos && description == nullptr)) std::abort();

  // A fresh record each time: nothing may carry over from one input to the next.
  CheckRecord record;
  runCheck(record, animalFile, description, discardingOutput());
  checkFindingsAgree(animalFile, description);
  std::fclose(animalFile);
  if (description != nullptr) std::fclose(description);

  checkReadersAgree(animalPart);
  checkNumbersAgree(input);
  return 0;
}
