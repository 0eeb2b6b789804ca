#include "cli/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/check_record.h"
#include "base/output.h"
#include "check/run_sequence.h"
#include "cli/file_watch.h"
#include "cli/input_file.h"
#include "cli/platform.h"
#include "cli/report_stream.h"
#include "cli/visible_text.h"

namespace {

// The path typed at the prompt: one line of at most 199 characters.
using PromptedPath = FixedText<199>;

// What one typed line is: a path to open, or a line no path is typed as. A
// longer line cut to fit, or one cut at a NUL byte, could name a file that
// exists and was never meant.
enum class TypedLine { Path, TooLong, NotAPath };

// How a run ended beyond its report: the status, and an input fault that is
// told on standard error once the report has been written, so that on a
// terminal it stands below what was printed.
struct RunEnd {
  int status = kExitOk;
  InputFault fault = InputFault::None;
  const char* path = nullptr;
  int error = 0;
};

void printUsage(const char* programName, std::FILE* out) {
  std::fprintf(out,
               "\nUsage:\n %s {uca or ai file name} [txt file name]\n\n"
               "This program shows a summary of a Wildhold animal configuration file.\n\n",
               programName);
}

// The line feed ends the line and is not kept; blanks typed around the path
// are. A line longer than the path holds is left unread from its 200th
// character on.
TypedLine readTypedLine(PromptedPath& path, std::FILE* in) {
  char typed[PromptedPath::kMaxLength];
  std::size_t length = 0;
  bool holdsNul = false;
  TypedLine kind = TypedLine::Path;
  for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) {
    if (length == sizeof typed) {
      std::ungetc(c, in);
      kind = TypedLine::TooLong;
      break;
    }
    typed[length++] = static_cast<char>(c);
    holdsNul = holdsNul || c == '\0';
  }
  path.assign({typed, length});
  // A read error part-way leaves a path that was not typed whole.
  if (kind == TypedLine::Path && (holdsNul || std::ferror(in) != 0)) kind = TypedLine::NotAPath;
  return kind;
}

// The prompt goes straight to standard output, ahead of the report, so it is
// seen before anything is typed.
TypedLine promptForPath(PromptedPath& path, StandardStreams streams) {
  printLine(streams.out, "Which Wildhold animal uca or ai file do you want checked?");
  std::fflush(streams.out);
  return readTypedLine(path, streams.in);
}

// The message names the whole line as typed. What lies beyond the prompt's
// capacity is copied as it is read, so no line is too long to be named.
RunEnd refuseTypedLine(const PromptedPath& path, TypedLine kind, std::FILE* in, std::FILE* report) {
  std::fputs("File ", report);
  std::fwrite(path.c_str(), 1, path.size(), report);
  if (kind == TypedLine::TooLong) {
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) std::fputc(c, report);
  }
  std::fputs(" could not be opened,\n", report);
  return {kExitCannotOpen};
}

RunEnd inputFault(const char* path, const OpenedInput& input) {
  return {kExitCannotRead, input.fault, path, input.error};
}

RunEnd readFault(const RunState& run, const char* animalPath, const char* descriptionPath) {
  if (run.readFault == ReadFault::DescriptionRead) {
    return {kExitCannotRead, InputFault::CannotRead, descriptionPath, run.readError};
  }
  const InputFault fault = run.readFault == ReadFault::AnimalRewind ? InputFault::CannotRewind : InputFault::CannotRead;
  return {kExitCannotRead, fault, animalPath, run.readError};
}

// A regular file is read through a watch, which tells when it changed while
// it was read; a scratch copy is the program's own, and stays as it is.
OpenedInput watchInput(OpenedInput input, FileWatch& watch) {
  if (input.file == nullptr || input.copied) return input;
  input.file = watch.watch(input.file);
  if (input.file == nullptr) input = {nullptr, InputFault::CannotRead, errno};
  return input;
}

RunEnd checkFile(const char* animalPath, const char* descriptionPath, std::FILE* report) {
  OpenedInput animal = openRewindableInput(animalPath);
  if (animal.fault == InputFault::CannotOpen) {
    std::fprintf(report, "File %s could not be opened,\n", animalPath);
    return {kExitCannotOpen};
  }
  FileWatch animalWatch;
  animal = watchInput(animal, animalWatch);
  if (animal.fault != InputFault::None) return inputFault(animalPath, animal);
  // A description that cannot be opened is no error: the heading stands
  // alone. One that opened but could not be copied is: the report would
  // quietly lack it.
  OpenedInput description;
  FileWatch descriptionWatch;
  if (descriptionPath != nullptr) description = watchInput(openRewindableInput(descriptionPath), descriptionWatch);
  if (description.fault != InputFault::None && description.fault != InputFault::CannotOpen) {
    std::fclose(animal.file);
    return inputFault(descriptionPath, description);
  }
  CheckRecord record;
  const bool complete = runCheck(record, animal.file, description.file, report);
  const bool animalChanged = animalWatch.changed();
  const bool descriptionChanged = descriptionWatch.changed();
  std::fclose(animal.file);
  if (description.file != nullptr) std::fclose(description.file);
  // A change explains a failed reading better than the failure it made.
  if (animalChanged) return {kExitCannotRead, InputFault::Changed, animalPath};
  if (descriptionChanged) return {kExitCannotRead, InputFault::Changed, descriptionPath};
  if (complete) return {kExitOk};
  return readFault(record.run, animalPath, descriptionPath);
}

RunEnd runArguments(int argc, char** argv, StandardStreams streams, std::FILE* report) {
  if (argc == 2 && argv[1][0] == '-') {
    printUsage(argv[0], report);
    return {kExitOk};
  }
  // With two or more arguments the first is the animal file even when it
  // begins with '-'; further arguments after the description are not used.
  if (argc >= 2) return checkFile(argv[1], argc >= 3 ? argv[2] : nullptr, report);
  PromptedPath path;
  const TypedLine kind = promptForPath(path, streams);
  if (kind != TypedLine::Path) return refuseTypedLine(path, kind, streams.in, report);
  return checkFile(path.c_str(), nullptr, report);
}

// Names from the command line, the prompt and TMPDIR may hold control
// characters; a terminal is shown them rather than driven by them.
void printName(std::string_view name, std::FILE* err, bool visible) {
  if (visible) {
    writeVisible(name, err);
  } else {
    std::fwrite(name.data(), 1, name.size(), err);
  }
}

void printReason(int error, std::FILE* err) { std::fprintf(err, ": %s\n", std::strerror(error)); }

void reportInputFault(const RunEnd& end, std::FILE* err, bool visible) {
  std::fputs("animal-check: ", err);
  switch (end.fault) {
    case InputFault::TooLarge:
      printName(end.path, err, visible);
      std::fprintf(err, " is longer than %zu MiB, the limit for an input that is not a regular file\n",
                   kMaxCopiedInputMiB);
      return;
    case InputFault::CannotCopy:
      std::fputs("could not copy ", err);
      printName(end.path, err, visible);
      std::fputs(" to a scratch file in ", err);
      printName(scratchFolder(), err, visible);
      break;
    case InputFault::Changed:
      printName(end.path, err, visible);
      std::fputs(" changed while it was being read\n", err);
      return;
    case InputFault::CannotRewind:
      std::fputs("could not go back to the start of ", err);
      printName(end.path, err, visible);
      break;
    default:
      std::fputs("could not read ", err);
      printName(end.path, err, visible);
      break;
  }
  printReason(end.error, err);
}

// A report that did not reach its reader must not end as a success; the
// input fault, if any, is told after it either way.
int finishRun(ReportStream& report, const RunEnd& end, StandardStreams streams) {
  int status = end.status;
  if (!closeReportStream(report)) {
    const int error = errno;
    std::fprintf(streams.err, "animal-check: could not write the report: %s\n", describeWriteError(error));
    status = kExitCannotWrite;
  }
  if (end.fault != InputFault::None) reportInputFault(end, streams.err, isTerminal(streams.err));
  return status;
}

}  // namespace

int runCommandLine(int argc, char** argv, StandardStreams streams) {
  ReportStream report;
  if (!openReportStream(report, streams.out, isTerminal(streams.out))) {
    const int error = errno;
    std::fputs("animal-check: could not start the report for the terminal", streams.err);
    printReason(error, streams.err);
    return kExitCannotWrite;
  }
  return finishRun(report, runArguments(argc, argv, streams, report.stream()), streams);
}
