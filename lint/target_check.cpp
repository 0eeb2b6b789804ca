#include "lint/target_check.h"

#include "io/input.h"

namespace {

// Why input shown as path could not be used, in the command line's words.
std::string inputTrouble(const std::string& path, const Input& input) {
  const InputFaultWords words = describeInputFault(input.fault, input.error);
  std::string trouble = words.lead + path + words.tail;
  if (words.reason != nullptr) trouble += std::string(": ") + words.reason;
  return trouble;
}

std::string targetTrouble(const LintTarget& target) {
  if (target.fault == PathFault::NotAFile) return target.shown + " is neither a file nor a folder, so it was not read";
  return "could not read " + target.shown + ": " + target.error.message();
}

}  // namespace

TargetResult checkTarget(const LintTarget& target) {
  TargetResult result;
  if (target.fault != PathFault::None) {
    result.trouble = targetTrouble(target);
    return result;
  }
  const Input animal = readInput(pathText(target.animal).c_str());
  if (animal.fault != InputFault::None) {
    result.trouble = inputTrouble(target.shown, animal);
    return result;
  }
  // A description that cannot be opened is no error, as on the command
  // line; one that opened but could not be read is.
  Input description;
  if (!target.description.empty()) description = readInput(pathText(target.description).c_str());
  if (description.fault != InputFault::None && description.fault != InputFault::CannotOpen) {
    result.trouble = inputTrouble(target.shownDescription, description);
    return result;
  }
  const bool described = !target.description.empty() && description.fault == InputFault::None;
  const std::string_view descriptionBytes = description.bytes.view();
  result.findings = checkWithFindings(animal.bytes.view(), described ? &descriptionBytes : nullptr);
  result.traits = fileTraitsOf(animal.bytes.view());
  result.checked = true;
  return result;
}
