#include "io/input.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "io/platform.h"

namespace {

// The first room an input is given: small files fit in one read, and a
// stream's memory grows by doubling from here.
constexpr std::size_t kFirstRoom = 64 * 1024;
// Room from which large pages pay: a few of them.
constexpr std::size_t kLargeRoom = 4 << 20;

Input failed(InputFault fault, int error) {
  Input input;
  input.fault = fault;
  input.error = error;
  return input;
}

// Reads file to its end, one byte beyond limit at most: a failed read is
// never taken for the end of the input. The room starts at the expected
// bytes and one more, so that a file read whole takes one read and its own
// size, and doubles when it fills.
Input readToEnd(ReadableFile& file, std::size_t limit, std::size_t expected) {
  Input input;
  const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
  std::size_t next = std::min(std::max(kFirstRoom, expected + 1), most);
  for (;;) {
    if (input.bytes.room() == 0) {
      if (!input.bytes.reserve(next)) return failed(InputFault::CannotRead, ENOMEM);
      next = std::min(next > most / 2 ? most : next * 2, most);
    }
    const std::ptrdiff_t got = file.read(input.bytes.end(), input.bytes.room());
    if (got < 0) return failed(InputFault::CannotRead, errno);
    if (got == 0) return input;
    input.bytes.grow(static_cast<std::size_t>(got));
    if (input.bytes.view().size() > limit) return failed(InputFault::TooLarge, 0);
  }
}

}  // namespace

InputBytes::InputBytes(InputBytes&& other) noexcept { *this = std::move(other); }

InputBytes& InputBytes::operator=(InputBytes&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

InputBytes::~InputBytes() { std::free(data_); }

bool InputBytes::reserve(std::size_t capacity) {
  if (capacity <= capacity_) return false;
  char* data = static_cast<char*>(std::realloc(data_, capacity));
  if (data == nullptr) return false;
  data_ = data;
  capacity_ = capacity;
  if (capacity >= kLargeRoom) preferLargePages(data_ + size_, capacity_ - size_);
  return true;
}

Input readInput(const char* path, std::size_t limit) {
  ReadableFile file;
  if (!file.open(path)) return failed(InputFault::CannotOpen, errno);
  FileKind kind = FileKind::Other;
  FileStamp before;
  if (!file.status(kind, before)) return failed(InputFault::CannotRead, errno);
  if (kind == FileKind::Directory) return failed(InputFault::CannotOpen, EISDIR);
  if (kind != FileKind::Regular) return readToEnd(file, limit, 0);
  // A regular file is read whatever its length, as it always was; its size
  // and times tell whether it changed meanwhile.
  Input input = readToEnd(file, SIZE_MAX, static_cast<std::size_t>(std::max<std::int64_t>(before.size, 0)));
  FileStamp after;
  if (input.fault == InputFault::None && (!file.status(kind, after) || !(after == before))) {
    return failed(InputFault::Changed, 0);
  }
  return input;
}

InputFaultWords describeInputFault(InputFault fault, int error) {
  static_assert(kMaxStreamedInputMiB == 64, "the message names the limit");
  switch (fault) {
    case InputFault::TooLarge:
      return {"", " is longer than 64 MiB, the limit for an input that is not a regular file"};
    case InputFault::Changed:
      return {"", " changed while it was being read"};
    default:
      return {"could not read ", "", std::strerror(error)};
  }
}
