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

// The most of a typed line that is read, and shown when it is refused: more
// than a path on Linux may hold, so that a path typed or pasted is named
// whole, and few enough that /dev/zero at the prompt is refused at once.
constexpr std::size_t kMaxTypedBytes = 4096;

// What one typed line is: a path to open, a line no path is typed as (a
// longer line cut to fit, or one cut at a NUL byte, could name a file that
// exists and was never meant), or none, because standard input could not be
// read.
enum class TypedKind { Path, NotAPath, Unreadable };

// The line lives as long as the run: messages after the report name its path.
struct TypedLine {
  TypedKind kind = TypedKind::Path;
  char bytes[kMaxTypedBytes];
  std::size_t length = 0;
  bool cut = false;       // the line goes on past its first kMaxTypedBytes bytes
  int error = 0;          // the errno of a read that failed
  PromptedPath path;      // the line, when it is a path
  PromptedPath unquoted;  // the path inside its quotes, when it has them
  bool quoted = false;
};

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

// The prompt goes straight to standard output, ahead of the report, so it is
// seen before anything is typed. False when it could not be written: no
// one would know what to type.
bool printPrompt(std::FILE* out) {
  printLine(out, "Which Wildhold animal uca or ai file do you want checked?");
  return std::fflush(out) == 0 && std::ferror(out) == 0;
}

// A path dragged into a console comes wrapped in quotes: in double quotes on
// Windows, in single quotes in Linux terminals, which add a blank after it.
// True, with the path inside, for a line that is one such path: one pair of
// the same quotes around a path holding no other of them, with no more than
// blanks outside.
bool unquotedPath(std::string_view typed, PromptedPath& inside) {
  const std::size_t first = typed.find_first_not_of(" \t");
  const std::size_t last = typed.find_last_not_of(" \t");
  if (first == std::string_view::npos || last - first < 2) return false;
  const char quote = typed[first];
  if ((quote != '"' && quote != '\'') || typed[last] != quote) return false;
  const std::string_view path = typed.substr(first + 1, last - first - 1);
  if (path.find(quote) != std::string_view::npos) return false;
  inside.assign(path);
  return true;
}

// The line feed ends the line and is not kept; blanks typed around the path
// are. Nothing after the line is read, not even into a buffer: the path may
// be /dev/stdin, whose file follows the line in the same pipe. A line longer
// than kMaxTypedBytes is left unread from there on.
void readTypedLine(TypedLine& line, std::FILE* in) {
  std::setvbuf(in, nullptr, _IONBF, 0);
  bool holdsNul = false;
  for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) {
    if (line.length == kMaxTypedBytes) {
      std::ungetc(c, in);
      line.cut = true;
      break;
    }
    line.bytes[line.length++] = static_cast<char>(c);
    holdsNul = holdsNul || c == '\0';
  }
  // A read error part-way leaves a path that was not typed whole; the end
  // of the input is no error, and leaves what was typed before it.
  if (std::ferror(in) != 0) {
    line.kind = TypedKind::Unreadable;
    line.error = errno;
  } else if (holdsNul || line.length > PromptedPath::kMaxLength) {
    line.kind = TypedKind::NotAPath;
  } else {
    line.path.assign({line.bytes, line.length});
    line.quoted = unquotedPath(line.path.view(), line.unquoted);
  }
}

// The message names the line as it was typed, up to kMaxTypedBytes bytes,
// with "..." after them when it went on.
RunEnd refuseTypedLine(const TypedLine& line, std::FILE* report) {
  std::fputs("File ", report);
  std::fwrite(line.bytes, 1, line.length, report);
  if (line.cut) std::fputs("...", report);
  std::fputs(" could not be opened,\n", report);
  return {kExitCannotOpen};
}

RunEnd inputFault(const char* path, const OpenedInput& input) {
  return {kExitCannotRead, input.fault, path, input.error};
}

RunEnd readFault(const RunStatus& status, const char* animalPath, const char* descriptionPath) {
  if (status.fault == ReadFault::DescriptionRead) {
    return {kExitCannotRead, InputFault::CannotRead, descriptionPath, status.error};
  }
  const InputFault fault = status.fault == ReadFault::AnimalRewind ? InputFault::CannotRewind : InputFault::CannotRead;
  return {kExitCannotRead, fault, animalPath, status.error};
}

// A regular file is read through a watch, which tells when it changed while
// it was read; a scratch copy is the program's own, and stays as it is.
OpenedInput watchInput(OpenedInput input, FileWatch& watch) {
  if (input.file == nullptr || input.copied) return input;
  input.file = watch.watch(input.file);
  if (input.file == nullptr) input = {nullptr, InputFault::CannotRead, errno};
  return input;
}

// fallbackPath, when given, is opened when animalPath cannot be; the message
// of a file that could not be opened names animalPath.
RunEnd checkFile(const char* animalPath, const char* fallbackPath, const char* descriptionPath, std::FILE* report) {
  OpenedInput animal = openRewindableInput(animalPath);
  if (animal.fault == InputFault::CannotOpen && fallbackPath != nullptr) {
    const OpenedInput fallback = openRewindableInput(fallbackPath);
    if (fallback.fault != InputFault::CannotOpen) {
      animal = fallback;
      animalPath = fallbackPath;
    }
  }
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
  const RunStatus status = runCheck(record, animal.file, description.file, report);
  const bool animalChanged = animalWatch.changed();
  const bool descriptionChanged = descriptionWatch.changed();
  std::fclose(animal.file);
  if (description.file != nullptr) std::fclose(description.file);
  // A change explains a failed reading better than the failure it made.
  if (animalChanged) return {kExitCannotRead, InputFault::Changed, animalPath};
  if (descriptionChanged) return {kExitCannotRead, InputFault::Changed, descriptionPath};
  if (status.complete()) return {kExitOk};
  return readFault(status, animalPath, descriptionPath);
}

RunEnd runArguments(int argc, char** argv, std::FILE* report) {
  if (argc == 2 && argv[1][0] == '-') {
    printUsage(argv[0], report);
    return {kExitOk};
  }
  // With two or more arguments the first is the animal file even when it
  // begins with '-'; further arguments after the description are not used.
  return checkFile(argv[1], nullptr, argc >= 3 ? argv[2] : nullptr, report);
}

RunEnd runTypedLine(const TypedLine& line, std::FILE* report) {
  if (line.kind == TypedKind::Unreadable)
    return {kExitCannotRead, InputFault::CannotRead, "standard input", line.error};
  if (line.kind == TypedKind::NotAPath) return refuseTypedLine(line, report);
  return checkFile(line.path.c_str(), line.quoted ? line.unquoted.c_str() : nullptr, nullptr, report);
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

void reportWriteFailure(int error, std::FILE* err) {
  std::fprintf(err, "animal-check: could not write the report: %s\n", describeWriteError(error));
}

// A report that did not reach its reader must not end as a success; the
// input fault, if any, is told after it either way.
int finishRun(ReportStream& report, const RunEnd& end, StandardStreams streams) {
  int status = end.status;
  if (!closeReportStream(report)) {
    reportWriteFailure(errno, streams.err);
    status = kExitCannotWrite;
  }
  if (end.fault != InputFault::None) reportInputFault(end, streams.err, isTerminal(streams.err));
  return status;
}

}  // namespace

int runCommandLine(int argc, char** argv, StandardStreams streams) {
  // The typed line is read before the report's pipe or any file is opened:
  // with standard input closed, a descriptor opened first would take its
  // number and be read in its place.
  const bool prompted = argc < 2;
  TypedLine typed;
  if (prompted) {
    if (!printPrompt(streams.out)) {
      reportWriteFailure(errno, streams.err);
      return kExitCannotWrite;
    }
    readTypedLine(typed, streams.in);
  }
  ReportStream report;
  if (!openReportStream(report, streams.out, isTerminal(streams.out))) {
    const int error = errno;
    std::fputs("animal-check: could not start the report for the terminal", streams.err);
    printReason(error, streams.err);
    return kExitCannotWrite;
  }
  const RunEnd end = prompted ? runTypedLine(typed, report.stream()) : runArguments(argc, argv, report.stream());
  return finishRun(report, end, streams);
}
