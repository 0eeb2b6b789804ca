/*
 * Turns one target into either findings or a sentence saying why it could not be read. checkTarget
 * goes on to the check only when readTarget has set readable; readTarget stops at the first
 * failure, with trouble filled and readable still false. Messages name the target's shown paths,
 * while the files are opened by the target's own.
 */
#include "lint/target_check.h"

#include "io/input.h"

namespace {

// Why input shown as path could not be used, in the command line's words.
std::string inputTrouble(const std::string& path, const Input& input) {
  const InputFaultWords words = describeInputFault(input.fault, input.error);
  std::string trouble = words.lead + path + words.tail;
  // reason may be null; the message then ends after the tail, with no colon.
  if (words.reason != nullptr) trouble += std::string(": ") + words.reason;
  return trouble;
}

std::string targetTrouble(const LintTarget& target) {
  if (target.fault == PathFault::NotAFile) return target.shown + " is neither a file nor a folder, so it was not read";
  return "could not read " + target.shown + ": " + target.error.message();
}

}  // namespace

TargetFiles readTarget(const LintTarget& target) {
  TargetFiles files;
  if (target.fault != PathFault::None) {
    files.trouble = targetTrouble(target);
    return files;
  }
  files.animal = readInput(pathText(target.animal).c_str());
  if (files.animal.fault != InputFault::None) {
    files.trouble = inputTrouble(target.shown, files.animal);
    return files;
  }
  // A description that cannot be opened is no error, as on the command
  // line; one that opened but could not be read is.
  if (!target.description.empty()) files.description = readInput(pathText(target.description).c_str());
  if (files.description.fault != InputFault::None && files.description.fault != InputFault::CannotOpen) {
    files.trouble = inputTrouble(target.shownDescription, files.description);
    return files;
  }
  // The path is tested too, so that a target naming no description does not pass for one with an
  // empty description.
  files.described = !target.description.empty() && files.description.fault == InputFault::None;
  files.traits = fileTraitsOf(files.animal.bytes.view());
  files.readable = true;
  return files;
}

TargetResult checkTarget(const LintTarget& target) {
  const TargetFiles files = readTarget(target);
  TargetResult result;
  result.trouble = files.trouble;
  if (!files.readable) return result;
  const std::string_view description = files.description.bytes.view();
  // A null pointer stands for no description, which an empty view could not tell from an empty
  // file.
  result.findings = checkWithFindings(files.animal.bytes.view(), files.described ? &description : nullptr);
  result.traits = files.traits;
  result.checked = true;
  return result;
}
