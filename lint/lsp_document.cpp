/*
 * Gathers what lies on disk beside an open document and checks the client's current text as if it
 * had been saved. readBeside fills in the saved form and the description, and checkDocument uses
 * both as it finds them without reading the disk itself, so readBeside has to come first. A check
 * ends in findings with their ranges, or in a single diagnostic that says why the text was not
 * checked.
 */
#include "lint/lsp_document.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "io/input.h"
#include "lint/file_discovery.h"
#include "lint/lsp_channel.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool isRegularFile(const fs::path& path) {
  // With an error code the call does not throw; a path that cannot be examined counts as no
  // regular file.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The one diagnostic of a text that was not checked, at place.
std::vector<std::string> notCheckedDiagnostic(const Range& range, const std::string& message) {
  const json diagnostic = {{"range", toJson(range)}, {"severity", 1}, {"source", "animal-lint"}, {"message", message}};
  // With replace, bytes that are not valid UTF-8 become U+FFFD; by default dump would throw on
  // them.
  return {diagnostic.dump(-1, ' ', false, json::error_handler_t::replace)};
}

std::string codePointName(std::uint32_t code) {
  char name[16];
  // At least four digits: 0x81 gives "U+0081".
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

// Why the text cannot be checked as its file would hold it.
std::string unencodableMessage(const OpenDocument& document, const Unencodable& bad) {
  const std::string_view character = std::string_view(document.text.text()).substr(bad.offset, bad.length);
  // A half has no character to show, so its message gives only the number and does not quote the
  // text.
  const bool half = bad.code >= 0xd800 && bad.code <= 0xdfff;
  if (half) {
    return "This line holds half of a character (" + codePointName(bad.code) +
           "), which no file can hold, so the file is not checked until it is mended.";
  }
  std::string message = "The file is saved as Windows-1252, which cannot hold '" + std::string(character) + "' (" +
                        codePointName(bad.code) + ") on this line, so the file is not checked until it is gone.";
  // U+FFFD is what a decoder puts in place of bytes it could not read, so the letters were
  // probably lost when the file was opened.
  if (bad.code == 0xfffd) {
    message += " An editor that read the file as UTF-8 shows its Windows-1252 letters so: reopen it as Windows-1252.";
  }
  return message;
}

// Counts in the client's text and not through DiskPlaces, which needs encoded bytes, and here the
// encoding has failed.
Range rangeInText(const OpenDocument& document, std::size_t offset, std::size_t length, PositionEncoding positions) {
  const std::string& text = document.text.text();
  const std::vector<std::size_t> starts = protocolLineStarts(text);
  const auto placeOf = [&](std::size_t at) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), at);
    const std::size_t line = static_cast<std::size_t>(after - starts.begin()) - 1;
    return Position{static_cast<std::int64_t>(line),
                    static_cast<std::int64_t>(
                        utf8Units(std::string_view(text).substr(starts[line], at - starts[line]), positions))};
  };
  return {placeOf(offset), placeOf(offset + length)};
}

}  // namespace

void readBeside(OpenDocument& document) {
  // Reset first, so that every early return leaves a document without a description, and one
  // without a readable file as plain UTF-8, not with values from an earlier call.
  document.form = {};
  document.described = false;
  document.description.clear();
  if (!document.path || !isRegularFile(*document.path)) return;
  const Input file = readInput(pathText(*document.path).c_str());
  if (file.fault == InputFault::None) document.form = savedFormOf(file.bytes.view());
  const std::vector<LintTarget> targets = findLintTargets({pathText(*document.path)});
  if (targets.empty() || targets.front().description.empty() || !isRegularFile(targets.front().description)) return;
  const Input description = readInput(pathText(targets.front().description).c_str());
  if (description.fault != InputFault::None) return;
  document.description.assign(description.bytes.view());
  // Kept apart from the text so that an empty description differs from none: checkDocument passes
  // a null pointer only for none.
  document.described = true;
}

std::unique_ptr<DocumentCheck> checkDocument(const OpenDocument& document, PositionEncoding positions) {
  auto check = std::make_unique<DocumentCheck>();
  check->version = document.version;
  check->form = document.form;
  const std::string& text = document.text.text();
  // Comes before the encoding, so an oversized text costs no copy. A text of exactly the limit is
  // still checked.
  if (text.size() > kMaxStreamedInputBytes) {
    check->diagnostics = notCheckedDiagnostic(
        {}, "The file is larger than " + std::to_string(kMaxStreamedInputMiB) +
                " MiB, more than the checker reads as you type, so it is not checked here: animal-lint checks it "
                "from the disk.");
    return check;
  }
  Unencodable bad;
  if (!encodeForDisk(text, document.form, check->disk, bad)) {
    // The encoder may have stopped halfway, and half a file must not pass for the document's
    // bytes.
    check->disk.clear();
    check->diagnostics = notCheckedDiagnostic(rangeInText(document, bad.offset, bad.length, positions),
                                              unencodableMessage(document, bad));
    return check;
  }
  if (textModeChanges(check->disk)) {
    check->textMode = check->disk;
    readAsTextFile(check->textMode);
  }
  const std::size_t bomBytes = markBytesAdded(text, document.form);
  // The places keep a view of check->disk, so that string must not change from here on. The check
  // lives on the heap, so handing over its pointer does not move the string.
  check->places = std::make_unique<DiskPlaces>(check->disk, check->form.encoding, bomBytes, positions);
  const std::string_view description = document.description;
  check->findings = checkWithFindings(check->checkedBytes(), document.described ? &description : nullptr);
  // The findings come from checkedBytes(), while the places are of the disk bytes, which differ
  // where text mode drops a CR; findingRanges is given both.
  check->ranges = findingRanges(check->findings, check->checkedBytes(), *check->places);
  check->diagnostics = diagnosticsOf(check->findings, check->ranges, check->form.encoding, document.uri);
  // Set last, and on this path only: the two early returns leave it as it was made.
  check->checked = true;
  return check;
}
