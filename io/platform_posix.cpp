#include "io/platform.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A reader that closes the pipe early, or a file-size limit reached while
// writing the report, would otherwise kill the process without a word;
// ignored, the failed write is reported like any other.
void prepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

ReadableFile::~ReadableFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool ReadableFile::open(const char* path) {
  handle_ = ::open(path, O_RDONLY | O_CLOEXEC);
  return handle_ >= 0;
}

bool ReadableFile::status(FileKind& kind, FileStamp& stamp) const {
  struct stat status {};
  if (fstat(static_cast<int>(handle_), &status) != 0) return false;
  kind = S_ISDIR(status.st_mode) ? FileKind::Directory : S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
  stamp = {status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
  return true;
}

// Straight into the caller's memory with the system's read: the C library's
// stream would copy every byte once more.
std::ptrdiff_t ReadableFile::read(char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(static_cast<int>(handle_), bytes, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Fixed buffers, not std::string: the command line links this file too,
// and would otherwise start with the C++ library's exception machinery.
bool replaceFile(const char* path, std::string_view bytes) {
  char target[PATH_MAX];
  if (realpath(path, target) == nullptr) return false;
  struct stat status {};
  if (stat(target, &status) != 0) return false;
  char scratch[PATH_MAX + 8];
  if (std::snprintf(scratch, sizeof scratch, "%s.XXXXXX", target) >= static_cast<int>(sizeof scratch)) {
    errno = ENAMETOOLONG;
    return false;
  }
  const int descriptor = mkstemp(scratch);
  if (descriptor < 0) return false;
  bool written = fchmod(descriptor, status.st_mode & 07777) == 0;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    written = wrote > 0;
    if (written) done += static_cast<std::size_t>(wrote);
  }
  written = written && fsync(descriptor) == 0;
  const int error = errno;
  written = close(descriptor) == 0 && written;
  if (written && rename(scratch, target) == 0) return true;
  const int failure = written ? errno : error;
  unlink(scratch);
  errno = failure;
  return false;
}

void preferLargePages(char* data, std::size_t size) {
  // madvise takes whole pages: the ones the memory covers entirely.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
#ifdef MADV_HUGEPAGE
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

const char* describeWriteError(int error) { return std::strerror(error); }

// A terminal window belongs to the shell that runs the program.
bool ownsConsoleWindow() { return false; }
