// libFuzzer entry point: one whole check per input.
//
// An input is an animal file, optionally followed by a description file. The
// first "%%description%%" splits them, and one line feed right after it
// belongs to the marker. Without the marker the check runs with no
// description; with the marker and nothing after it, with an empty one. The
// report is dropped, since only crashes, hangs, sanitizer
// reports, the disagreements of the line readers (reader_agreement.h) and
// of the number readers (number_agreement.h), and findings logged for a
// front end that differ from the report (findings_agreement.h) count here.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check/check.h"
#include "findings_agreement.h"
#include "number_agreement.h"
#include "reader_agreement.h"

namespace {

constexpr std::string_view kDescriptionMarker = "%%description%%";

struct Discard : CheckSink {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = input.find(kDescriptionMarker);
  CheckInputs inputs{input.substr(0, marker), {}, marker != std::string_view::npos};
  if (inputs.hasDescription) {
    std::string_view rest = input.substr(marker + kDescriptionMarker.size());
    if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
    inputs.description = rest;
  }
  Discard discard;
  runCheck(inputs, discard);
  checkFindingsAgree(inputs);
  checkReadersAgree(inputs.animal);
  checkNumbersAgree(input);
  return 0;
}
