#include "cli/file_watch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// The failure a read or rewind of a changed file gives the check; the
// message says what happened, not this.
constexpr int kChangedError = EIO;

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool readStamp(std::FILE* file, FileStamp& stamp) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0) return false;
  stamp = {status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
  return true;
}

}  // namespace

// The operations of the stream the check reads, each passed to its watch.
struct WatchedStream {
  static ssize_t read(void* watch, char* buffer, std::size_t size) {
    return static_cast<FileWatch*>(watch)->read(buffer, size);
  }
  static int seek(void* watch, off64_t* position, int whence) {
    std::int64_t at = *position;
    const int result = static_cast<FileWatch*>(watch)->seek(at, whence);
    *position = at;
    return result;
  }
  static int close(void* watch) { return std::fclose(static_cast<FileWatch*>(watch)->file_); }
};

std::FILE* FileWatch::watch(std::FILE* file) {
  file_ = file;
  std::FILE* stream = nullptr;
  if (readStamp(file, opened_)) {
    stream = fopencookie(this, "r", {WatchedStream::read, nullptr, WatchedStream::seek, WatchedStream::close});
  }
  if (stream == nullptr) {
    const int error = errno;
    std::fclose(file);
    errno = error;
    return nullptr;
  }
  std::setvbuf(stream, buffer_, _IOFBF, kBufferSize);
  return stream;
}

bool FileWatch::changed() { return changed_; }

bool FileWatch::stampChanged() {
  FileStamp now;
  return !readStamp(file_, now) || now != opened_;
}

// A later reading is digested only as far as the first one read, which is
// all of the file for the animal file and the first line or so for a
// description; it is compared with the first where the first stopped.
void FileWatch::noteRead(const char* bytes, std::size_t count) {
  std::size_t digested = count;
  if (rewound_) digested = static_cast<std::size_t>(std::clamp<std::int64_t>(firstRead_ - read_, 0, count));
  digest_.add(bytes, digested);
  read_ += static_cast<std::int64_t>(count);
  if (read_ > opened_.size) changed_ = true;
  if (rewound_ && !compared_ && read_ >= firstRead_) {
    compared_ = true;
    if (digest_.value() != firstDigest_) changed_ = true;
  }
}

ssize_t FileWatch::read(char* buffer, std::size_t size) {
  if (changed_) {
    errno = kChangedError;
    return -1;
  }
  ssize_t got;
  do {
    got = ::read(fileno(file_), buffer, size);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return -1;
  noteRead(buffer, static_cast<std::size_t>(got));
  // The end of a reading: all of the file, and still the file opened.
  if (got == 0 && (read_ != opened_.size || stampChanged())) changed_ = true;
  if (changed_) {
    errno = kChangedError;
    return -1;
  }
  return got;
}

// Going back to the start begins a new reading; the first is kept to
// compare the others with. Other seeks, such as the position asked for, are
// passed on.
int FileWatch::seek(std::int64_t& position, int whence) {
  if (changed_) {
    errno = kChangedError;
    return -1;
  }
  const off_t at = lseek(fileno(file_), position, whence);
  if (at < 0) return -1;
  position = at;
  if (at != 0 || whence != SEEK_SET) return 0;
  if (!rewound_) {
    firstRead_ = read_;
    firstDigest_ = digest_.value();
    rewound_ = true;
  }
  read_ = 0;
  digest_ = {};
  compared_ = false;
  if (stampChanged()) {
    changed_ = true;
    errno = kChangedError;
    return -1;
  }
  return 0;
}
