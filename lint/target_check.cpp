#include "lint/target_check.h"

#include <cerrno>
#include <cstring>

#include "cli/input_file.h"
#include "cli/platform.h"

namespace {

std::string reason(int error) { return std::strerror(error); }

// Why input shown as path could not be used, in the command line's words.
std::string inputTrouble(const std::string& path, InputFault fault, int error) {
  switch (fault) {
    case InputFault::TooLarge:
      return path + " is longer than " + std::to_string(kMaxCopiedInputMiB) +
             " MiB, the limit for an input that is not a regular file";
    case InputFault::CannotCopy:
      return "could not copy " + path + " to a scratch file in " + scratchFolder() + ": " + reason(error);
    case InputFault::CannotRewind:
      return "could not go back to the start of " + path + ": " + reason(error);
    default:
      return "could not read " + path + ": " + reason(error);
  }
}

std::string targetTrouble(const LintTarget& target) {
  if (target.fault == PathFault::NotAFile) return target.shown + " is neither a file nor a folder, so it was not read";
  return "could not read " + target.shown + ": " + target.error.message();
}

// The findings stop where the run met its fault; one in the description
// comes after them all.
std::string runTrouble(const LintTarget& target, const FileFindings& findings) {
  if (findings.scratchFault) {
    return "could not make a scratch file in " + std::string(scratchFolder()) + " to check " + target.shown + ": " +
           reason(findings.error);
  }
  switch (findings.fault) {
    case ReadFault::AnimalRewind:
      return inputTrouble(target.shown, InputFault::CannotRewind, findings.error);
    case ReadFault::DescriptionRead:
      return inputTrouble(target.shownDescription, InputFault::CannotRead, findings.error);
    default:
      return inputTrouble(target.shown, InputFault::CannotRead, findings.error);
  }
}

struct ClosingFile {
  std::FILE* file = nullptr;
  ~ClosingFile() {
    if (file != nullptr) std::fclose(file);
  }
};

}  // namespace

TargetResult checkTarget(const LintTarget& target, FindingsChecker& checker) {
  TargetResult result;
  if (target.fault != PathFault::None) {
    result.trouble = targetTrouble(target);
    return result;
  }
  errno = 0;
  const OpenedInput animal = openRewindableInput(pathText(target.animal).c_str());
  ClosingFile animalFile{animal.file};
  if (animal.fault == InputFault::CannotOpen) {
    // fopen's errno; a folder refused after its opening has none.
    result.trouble = inputTrouble(target.shown, InputFault::CannotRead, errno != 0 ? errno : EISDIR);
    return result;
  }
  if (animal.fault != InputFault::None) {
    result.trouble = inputTrouble(target.shown, animal.fault, animal.error);
    return result;
  }
  // A description that cannot be opened is no error, as on the command
  // line; one that opened but could not be used is.
  OpenedInput description;
  if (!target.description.empty()) description = openRewindableInput(pathText(target.description).c_str());
  ClosingFile descriptionFile{description.file};
  if (description.fault != InputFault::None && description.fault != InputFault::CannotOpen) {
    result.trouble = inputTrouble(target.shownDescription, description.fault, description.error);
    return result;
  }
  result.findings = checker.check(animal.file, description.file);
  const bool findingsWhole = result.findings.complete || result.findings.fault == ReadFault::DescriptionRead;
  if (!result.findings.complete) result.trouble = runTrouble(target, result.findings);
  if (!findingsWhole) return result;
  result.checked = true;
  result.traits = readFileTraits(animal.file);
  return result;
}
