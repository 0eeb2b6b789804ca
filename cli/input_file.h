// Opening the files the checker reads.
#pragma once

#include <cstddef>
#include <cstdio>

// The most copied of an input that is not a regular file. Real animal and
// description files hold a few KB; a pipe, a FIFO or a device that gives
// more (/dev/zero never ends) is refused rather than fill the disk.
inline constexpr std::size_t kMaxCopiedInputBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxCopiedInputMiB = kMaxCopiedInputBytes >> 20;

// Why an input could not be used. CannotOpen is the only one that is not
// an error for a description file.
enum class InputFault {
  None,
  CannotOpen,    // fopen failed, or the path names a directory
  CannotRead,    // a read failed after the open
  CannotRewind,  // going back to the start failed after the first reading
  TooLarge,      // not a regular file, and longer than the copy limit
  CannotCopy,    // the scratch copy could not be made or written
  Changed,       // a regular file changed while the check read it
};

// An input ready for the check; file is null unless fault is None, and
// error is the errno of the failure when there is one.
struct OpenedInput {
  std::FILE* file = nullptr;
  InputFault fault = InputFault::None;
  int error = 0;
  bool copied = false;  // file is a scratch copy, which nothing else can change
};

// Opens path for reading in text mode. Null when it cannot be opened or
// names a directory: a directory would otherwise read as an empty file on
// some systems and get a full report of missing settings.
std::FILE* openInputFile(const char* path);

// A stream with the same bytes as file that can be rewound. Regular files are
// returned as they are; a pipe, device or terminal is copied into a scratch
// file first, so a second reading sees what the first saw, but only up to
// limit bytes. file belongs to the result, or is closed when it fails.
OpenedInput makeRewindable(std::FILE* file, std::size_t limit = kMaxCopiedInputBytes);

// openInputFile and then makeRewindable.
OpenedInput openRewindableInput(const char* path);
