/*
 * Swaps two arguments in place, judging them by their endings alone, and blocks on input until a
 * line ends.
 */
#include "cli/own_console.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace {

bool endsWithIgnoringCase(const char* text, const char* ending) {
  const std::size_t length = std::strlen(text);
  const std::size_t endingLength = std::strlen(ending);
  if (length < endingLength) return false;
  const char* tail = text + length - endingLength;
  for (std::size_t i = 0; i < endingLength; ++i) {
    // Only text is lowered, so ending must be lower case already; the cast keeps bytes above 127
    // from reaching tolower as negative values.
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
  }
  return true;
}

bool namesAnimalFile(const char* path) {
  return endsWithIgnoringCase(path, ".uca") || endsWithIgnoringCase(path, ".ai");
}

}  // namespace

void putAnimalFileFirst(int argc, char** argv) {
  // argc counts the program name too, so 3 means two files.
  if (argc != 3 || namesAnimalFile(argv[1]) || !namesAnimalFile(argv[2])) return;
  std::swap(argv[1], argv[2]);
}

void waitForEnter(std::FILE* in, std::FILE* out) {
  std::fputs("\nPress Enter to close.\n", out);
  std::fflush(out);
  for (int c = std::fgetc(in); c != '\n' && c != EOF; c = std::fgetc(in)) {
  }
}
