#include "support/temp_stream.h"

#include <cstdlib>

#include "check/run_sequence.h"
#include "passes/first_findings.h"
#include "passes/first_pass.h"
#include "passes/second_pass.h"

TempStream::TempStream(std::string_view bytes) : file_(std::tmpfile()) {
  if (file_ == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  std::rewind(file_);
}

TempStream::~TempStream() { std::fclose(file_); }

std::string TempStream::contents() const {
  std::fflush(file_);
  std::rewind(file_);
  std::string text;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file_)) > 0) text.append(block, got);
  return text;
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

std::string firstFindingsOutput(CheckRecord& record, std::string_view animal) {
  TempStream file(animal);
  setFirstPassDefaults(record);
  return capture([&](std::FILE* out) {
    runFirstPass(record, file.get(), out);
    reportFirstPassFindings(record, out);
  });
}
