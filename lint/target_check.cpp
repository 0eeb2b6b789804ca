#include "lint/target_check.h"

#include <cerrno>
#include <cstring>

#include "cli/file_watch.h"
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
    case InputFault::Changed:
      return path + " changed while it was being read";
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

// A regular file is read through a watch, as the command line reads it, so
// that a file an editor saves while it is checked is not reported on as
// neither version; a scratch copy is the program's own.
OpenedInput watchInput(OpenedInput input, FileWatch& watch) {
  if (input.file == nullptr || input.copied) return input;
  input.file = watch.watch(input.file);
  if (input.file == nullptr) input = {nullptr, InputFault::CannotRead, errno};
  return input;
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
  OpenedInput animal = openRewindableInput(pathText(target.animal).c_str());
  if (animal.fault == InputFault::CannotOpen) {
    // fopen's errno; a folder refused after its opening has none.
    result.trouble = inputTrouble(target.shown, InputFault::CannotRead, errno != 0 ? errno : EISDIR);
    return result;
  }
  FileWatch animalWatch;
  animal = watchInput(animal, animalWatch);
  ClosingFile animalFile{animal.file};
  if (animal.fault != InputFault::None) {
    result.trouble = inputTrouble(target.shown, animal.fault, animal.error);
    return result;
  }
  // A description that cannot be opened is no error, as on the command
  // line; one that opened but could not be used is.
  OpenedInput description;
  FileWatch descriptionWatch;
  if (!target.description.empty()) {
    description = watchInput(openRewindableInput(pathText(target.description).c_str()), descriptionWatch);
  }
  ClosingFile descriptionFile{description.file};
  if (description.fault != InputFault::None && description.fault != InputFault::CannotOpen) {
    result.trouble = inputTrouble(target.shownDescription, description.fault, description.error);
    return result;
  }
  result.findings = checker.check(animal.file, description.file);
  // The findings are whole when the description failed, which is read after them all.
  bool findingsWhole = result.findings.complete || result.findings.fault == ReadFault::DescriptionRead;
  if (findingsWhole) result.traits = readFileTraits(animal.file);
  // A change explains a failed reading better than the failure it made.
  if (animalWatch.changed()) {
    result.trouble = inputTrouble(target.shown, InputFault::Changed, 0);
    findingsWhole = false;
  } else if (descriptionWatch.changed()) {
    result.trouble = inputTrouble(target.shownDescription, InputFault::Changed, 0);
  } else if (!result.findings.complete) {
    result.trouble = runTrouble(target, result.findings);
  }
  result.checked = findingsWhole;
  return result;
}
