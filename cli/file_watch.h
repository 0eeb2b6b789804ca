// Whether a regular file stayed the same while the check read it.
//
// The check reads the animal file twice, and a description's first line
// before its paragraphs, trusting both readings to see one file. A file that
// an editor saves or a sync tool rewrites meanwhile would get a report of
// neither version: the first findings of one and the summary of another.
// The watch notes the file's size and times when it is opened, how many
// bytes each reading read and a digest of them, and compares.
//
// On POSIX the check reads through the watch, which fails the first read or
// rewind after which the file is seen to have changed (grown past its size,
// ended short of it, read other bytes than the first reading did, or other
// times), so the report stops there. Windows has no such streams: there the
// file's size and times are compared once the check is over.
//
// Identity is not compared: the file stays open, so its name may come to
// name a new file (as an editor's save by renaming does), but the readings
// all read the one opened.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "cli/reading_digest.h"

// What a change to a file's bytes changes, as the system tells it.
struct FileStamp {
  std::int64_t size = 0;
  std::int64_t modified = 0;  // in the system's finest unit
  std::int64_t changed = 0;   // the last change to its bytes or its state
  bool operator==(const FileStamp&) const = default;
};

class FileWatch {
 public:
  FileWatch() = default;
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // The stream the check reads in place of file, a regular file at its
  // start; closing it closes file. Null, with errno set, when file cannot be
  // watched; file is then closed.
  std::FILE* watch(std::FILE* file);

  // Whether the file changed while it was read. Asked before the stream is
  // closed, since on Windows the file is looked at then.
  bool changed();

 private:
  friend struct WatchedStream;  // the stream's operations on POSIX

  ssize_t read(char* buffer, std::size_t size);
  int seek(std::int64_t& position, int whence);
  // Marks the file changed when what was read so far says so.
  void noteRead(const char* bytes, std::size_t count);
  bool stampChanged();

  std::FILE* file_ = nullptr;
  FileStamp opened_;
  bool changed_ = false;
  std::int64_t read_ = 0;  // the bytes of the reading under way
  ReadingDigest digest_;   // of those bytes, in a later reading only of the first read_ of the first
  bool rewound_ = false;   // the reading under way is not the first
  bool compared_ = false;  // it has been compared with the first
  std::int64_t firstRead_ = 0;
  std::uint64_t firstDigest_ = 0;
  // The stream's buffer on POSIX: without one of its own the C library
  // gives a stream of this kind 8 KiB and reads the file in pieces that
  // small, four system calls where a plain file takes one.
  static constexpr std::size_t kBufferSize = 64 * 1024;
  char buffer_[kBufferSize];
};
