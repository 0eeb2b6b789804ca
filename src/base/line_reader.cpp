#include "base/line_reader.h"

#include <cerrno>
#include <cstring>

std::size_t LineReader::findNul(std::size_t from) const {
  const void* nul = std::memchr(block_.data() + from, '\0', end_ - from);
  return nul == nullptr ? end_ : static_cast<std::size_t>(static_cast<const char*>(nul) - block_.data());
}

// Moves the unread bytes, fewer than a piece, to the front of the block and
// reads more after them. A read error ends the reading at once and drops
// the unfinished piece, as fgets drops what it had read of it.
bool LineReader::refill() {
  if (failed_) return false;
  const std::size_t kept = end_ - begin_;
  std::memmove(block_.data(), block_.data() + begin_, kept);
  begin_ = 0;
  end_ = kept;
  const std::size_t got = std::fread(block_.data() + end_, 1, kBlockSize - end_, file_);
  end_ += got;
  if (got == 0 && std::ferror(file_) != 0) {
    failed_ = true;
    error_ = errno;
    return false;
  }
  if (got == 0) atEnd_ = true;
  // The NUL after a last piece without a newline is written here; the byte
  // it covers must hold a value to give back, and the word read from it
  // bytes that are set.
  std::memset(block_.data() + end_, 0, kSlack);
  nul_ = findNul(0);
  return true;
}
