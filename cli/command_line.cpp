#include "cli/command_line.h"

#include <cerrno>
#include <cstring>

#include "base/check_record.h"
#include "base/output.h"
#include "check/run_sequence.h"
#include "cli/input_file.h"
#include "cli/platform.h"

namespace {

// The path typed at the prompt: one line of at most 199 characters.
using PromptedPath = FixedText<199>;

void printUsage(const char* programName, std::FILE* out) {
  std::fprintf(out,
               "\nUsage:\n %s {uca or ai file name} [txt file name]\n\n"
               "This program shows a summary of a Wildhold animal configuration file.\n\n",
               programName);
}

// Only one trailing newline is removed; blanks typed around the path are kept.
void promptForPath(PromptedPath& path, StandardStreams streams) {
  path.clear();
  printLine(streams.out, "Which Wildhold animal uca or ai file do you want checked?");
  std::fflush(streams.out);
  char typed[PromptedPath::kMaxLength + 1];
  if (std::fgets(typed, sizeof typed, streams.in) == nullptr) return;
  std::size_t n = std::strlen(typed);
  if (n > 0 && typed[n - 1] == '\n') --n;
  path.assign({typed, n});
}

std::FILE* openRewindable(const char* path) {
  std::FILE* file = openInputFile(path);
  return file == nullptr ? nullptr : makeRewindable(file);
}

// A report that did not reach its reader must not end as a success.
int finishOutput(int status, StandardStreams streams) {
  if (std::fflush(streams.out) == 0 && std::ferror(streams.out) == 0) return status;
  const int error = errno;
  std::fprintf(streams.err, "animal-check: could not write the report: %s\n", describeWriteError(error));
  return kExitCannotWrite;
}

// A file that opened but could not be read to its end ends the run with
// its name and the reason, never as a report of what was read of it.
void reportReadFault(const RunState& run, const char* animalPath, const char* descriptionPath,
                     StandardStreams streams) {
  const bool inDescription = run.readFault == ReadFault::DescriptionRead;
  const char* what = run.readFault == ReadFault::AnimalRewind ? "go back to the start of" : "read";
  std::fflush(streams.out);
  std::fprintf(streams.err, "animal-check: could not %s %s: %s\n", what,
               inDescription ? descriptionPath : animalPath, std::strerror(run.readError));
}

int checkFile(const char* animalPath, const char* descriptionPath, StandardStreams streams) {
  std::FILE* animalFile = openRewindable(animalPath);
  if (animalFile == nullptr) {
    std::fprintf(streams.out, "File %s could not be opened,\n", animalPath);
    return finishOutput(kExitCannotOpen, streams);
  }
  // A description that cannot be opened is no error: the heading stands alone.
  std::FILE* description = descriptionPath == nullptr ? nullptr : openRewindable(descriptionPath);
  CheckRecord record;
  const bool complete = runCheck(record, animalFile, description, streams.out);
  std::fclose(animalFile);
  if (description != nullptr) std::fclose(description);
  if (complete) return finishOutput(kExitOk, streams);
  reportReadFault(record.run, animalPath, descriptionPath, streams);
  return finishOutput(kExitCannotRead, streams);
}

}  // namespace

int runCommandLine(int argc, char** argv, StandardStreams streams) {
  if (argc == 2 && argv[1][0] == '-') {
    printUsage(argv[0], streams.out);
    return finishOutput(kExitOk, streams);
  }
  // With two or more arguments the first is the animal file even when it
  // begins with '-'; further arguments after the description are not used.
  if (argc >= 2) return checkFile(argv[1], argc >= 3 ? argv[2] : nullptr, streams);
  PromptedPath path;
  promptForPath(path, streams);
  return checkFile(path.c_str(), nullptr, streams);
}
