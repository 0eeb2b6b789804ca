#include "cli/input_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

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

// A failed read is never taken for the end of the input, and a copy that
// could not be written in full is never read as if it were the input.
InputFault copyBounded(std::FILE* from, std::FILE* to, std::size_t limit, int& error) {
  char block[16384];
  std::size_t copied = 0;
  for (;;) {
    // One byte beyond the limit is asked for, so an input of exactly limit
    // bytes is copied and only a longer one refused.
    const std::size_t wanted = std::min(sizeof block, limit - copied + 1);
    const std::size_t got = std::fread(block, 1, wanted, from);
    if (std::ferror(from) != 0) {
      error = errno;
      return InputFault::CannotRead;
    }
    if (got > limit - copied) return InputFault::TooLarge;
    if (got > 0 && (std::fwrite(block, 1, got, to) != got || std::ferror(to) != 0)) {
      error = errno;
      return InputFault::CannotCopy;
    }
    copied += got;
    if (got < wanted) break;
  }
  if (std::fflush(to) != 0 || std::ferror(to) != 0 || std::fseek(to, 0, SEEK_SET) != 0) {
    error = errno;
    return InputFault::CannotCopy;
  }
  return InputFault::None;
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

OpenedInput makeRewindable(std::FILE* file, std::size_t limit) {
  if (kindOf(file) == FileKind::Regular) return {file};
  OpenedInput copy{openScratchFile()};
  copy.copied = true;
  if (copy.file == nullptr) {
    copy = {nullptr, InputFault::CannotCopy, errno};
  } else {
    copy.fault = copyBounded(file, copy.file, limit, copy.error);
  }
  std::fclose(file);
  if (copy.fault != InputFault::None && copy.file != nullptr) {
    std::fclose(copy.file);
    copy.file = nullptr;
  }
  return copy;
}

OpenedInput openRewindableInput(const char* path) {
  std::FILE* file = openInputFile(path);
  if (file == nullptr) return {nullptr, InputFault::CannotOpen};
  return makeRewindable(file);
}
