#include "cli/input_file.h"

#include <sys/stat.h>

#include "cli/platform.h"

namespace {

enum class FileKind { Regular, Directory, Stream };

FileKind kindOf(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0) return FileKind::Stream;
  if (S_ISDIR(status.st_mode)) return FileKind::Directory;
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  return FileKind::Stream;
}

bool copyStream(std::FILE* from, std::FILE* to) {
  char block[16384];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, from);
    if (got > 0 && std::fwrite(block, 1, got, to) != got) return false;
    if (got < sizeof block) break;
  }
  return std::fflush(to) == 0 && std::ferror(to) == 0;
}

}  // namespace

std::FILE* openInputFile(const char* path) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return nullptr;
  if (kindOf(file) == FileKind::Directory) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

std::FILE* makeRewindable(std::FILE* file) {
  if (kindOf(file) == FileKind::Regular) return file;
  std::FILE* copy = openScratchFile();
  const bool copied = copy != nullptr && copyStream(file, copy);
  std::fclose(file);
  if (!copied) {
    if (copy != nullptr) std::fclose(copy);
    return nullptr;
  }
  std::rewind(copy);
  return copy;
}
