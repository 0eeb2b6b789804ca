// Reading the files a front end checks: each opened by its path and read
// whole, once, into memory that the result owns.
//
// The check reads the snapshot, never the file, so its two readings of the
// animal file and its description always see the same bytes. A regular
// file whose size or times differ after the reading from before it changed
// while it was read (an editor saving it, a sync tool rewriting it), and is
// refused rather than reported on as neither version.
#pragma once

#include <cstddef>
#include <string_view>

// The most read of an input that is not a regular file. Real animal and
// description files hold a few KB; a pipe, a FIFO or a device that gives
// more (/dev/zero never ends) is refused rather than fill the memory.
inline constexpr std::size_t kMaxStreamedInputBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxStreamedInputMiB = kMaxStreamedInputBytes >> 20;

// Why an input could not be used. CannotOpen is the only one that is not
// an error for a description file.
enum class InputFault {
  None,
  CannotOpen,  // the open failed, or the path names a folder
  CannotRead,  // a read failed after the open, or there was no memory for the bytes
  TooLarge,    // not a regular file, and longer than the limit
  Changed,     // a regular file changed while it was read
};

// The bytes of an input read whole, in memory of their own.
class InputBytes {
 public:
  InputBytes() = default;
  InputBytes(const InputBytes&) = delete;
  InputBytes& operator=(const InputBytes&) = delete;
  InputBytes(InputBytes&& other) noexcept;
  InputBytes& operator=(InputBytes&& other) noexcept;
  ~InputBytes();

  std::string_view view() const { return {data_, size_}; }
  // Room for capacity bytes in all; false when the memory cannot be had.
  bool reserve(std::size_t capacity);
  // The room after the bytes, which reads fill; grow says how much they did.
  char* end() { return data_ + size_; }
  std::size_t room() const { return capacity_ - size_; }
  void grow(std::size_t count) { size_ += count; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

struct Input {
  InputFault fault = InputFault::None;
  int error = 0;  // the errno of the failure, when there is one
  InputBytes bytes;
};

// Opens path for reading (in text mode on Windows) and reads it whole.
// A regular file is read whatever its length; anything else up to limit
// bytes. A folder is CannotOpen: it would otherwise read as an empty file
// on some systems and get a full report of missing settings.
Input readInput(const char* path, std::size_t limit = kMaxStreamedInputBytes);

// How a message tells why the input named by a path could not be used:
// lead, the path, tail, and, for a failed call, ": " and reason.
struct InputFaultWords {
  const char* lead = "";
  const char* tail = "";
  const char* reason = nullptr;
};
InputFaultWords describeInputFault(InputFault fault, int error);
