#include "report_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// A piece is packed as runs: a count of bytes copied as they are, those
// bytes, then (unless the piece ends there) a repeat: its length less
// kMinRepeat and how far back it starts, in two bytes. Counts are written
// seven bits a byte, low bits first. This is the plainest form of the
// usual sliding-window compression, and a report line repeats its
// neighbours so closely that nothing better is needed.
constexpr std::size_t kMinRepeat = 4;
constexpr int kHashBits = 12;

void putCount(std::vector<std::uint8_t>& out, std::size_t count) {
  while (count >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(count | 0x80));
    count >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(count));
}

std::size_t takeCount(const std::uint8_t*& in) {
  std::size_t count = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = *in++;
    count |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return count;
  }
}

std::uint32_t load32(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// A report of a gigabyte passes through here more than once, so the common
// cases go eight bytes at a time: byte by byte, the store took two fifths
// of the time of a check of 64 MiB dense with warnings; so, an eighth.
std::uint64_t load64(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101u;

// The high bit of each byte of word that is zero, and no other bit.
std::uint64_t zeroBytes(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F * kEachByte;
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

std::uint32_t countNewlines(const char* bytes, std::size_t size) {
  std::uint32_t count = 0;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    // One bit a newline, each moved to the low end of its byte and summed
    // into the top byte.
    const std::uint64_t found = zeroBytes(load64(bytes + at) ^ ('\n' * kEachByte)) >> 7;
    count += static_cast<std::uint32_t>((found * kEachByte) >> 56);
  }
  for (; at < size; ++at) count += bytes[at] == '\n' ? 1 : 0;
  return count;
}

// How far from and at agree, up to limit bytes.
std::size_t sameLength(const char* from, const char* at, std::size_t limit) {
  std::size_t length = 0;
  for (; length + 8 <= limit; length += 8) {
    const std::uint64_t differ = load64(from + length) ^ load64(at + length);
    // The first byte in memory is the word's lowest.
    static_assert(std::endian::native == std::endian::little);
    if (differ != 0) return length + std::countr_zero(differ) / 8;
  }
  while (length < limit && from[length] == at[length]) ++length;
  return length;
}

void putCopied(std::vector<std::uint8_t>& out, const char* from, std::size_t count) {
  putCount(out, count);
  out.insert(out.end(), from, from + count);
}

std::vector<std::uint8_t> pack(const char* raw, std::size_t size) {
  std::vector<std::uint8_t> out;
  // Where each hash of four bytes was last seen, plus one (0: not yet).
  std::array<std::uint32_t, 1 << kHashBits> seen{};
  std::size_t copiedFrom = 0;
  std::size_t at = 0;
  while (at + kMinRepeat <= size) {
    const std::uint32_t word = load32(raw + at);
    const std::uint32_t hash = (word * 2654435761u) >> (32 - kHashBits);
    const std::size_t candidate = seen[hash];
    seen[hash] = static_cast<std::uint32_t>(at + 1);
    if (candidate == 0 || load32(raw + candidate - 1) != word) {
      ++at;
      continue;
    }
    const std::size_t from = candidate - 1;
    const std::size_t length =
        kMinRepeat + sameLength(raw + from + kMinRepeat, raw + at + kMinRepeat, size - at - kMinRepeat);
    putCopied(out, raw + copiedFrom, at - copiedFrom);
    putCount(out, length - kMinRepeat);
    const std::size_t distance = at - from;
    out.push_back(static_cast<std::uint8_t>(distance));
    out.push_back(static_cast<std::uint8_t>(distance >> 8));
    at += length;
    copiedFrom = at;
  }
  putCopied(out, raw + copiedFrom, size - copiedFrom);
  return out;
}

void unpack(const std::vector<std::uint8_t>& packed, std::vector<char>& raw) {
  raw.resize(ReportStore::kPieceSize);
  const std::uint8_t* in = packed.data();
  std::size_t at = 0;
  for (;;) {
    const std::size_t copied = takeCount(in);
    std::memcpy(raw.data() + at, in, copied);
    in += copied;
    at += copied;
    if (at == raw.size()) return;
    const std::size_t length = takeCount(in) + kMinRepeat;
    const std::size_t distance = in[0] | static_cast<std::size_t>(in[1]) << 8;
    in += 2;
    // Byte by byte: a repeat may overlap what it writes.
    for (std::size_t i = 0; i < length; ++i, ++at) raw[at] = raw[at - distance];
  }
}

}  // namespace

void ReportStore::clear() { *this = ReportStore{}; }

void ReportStore::append(const char* data, std::size_t size) {
  if (size == 0) return;
  size_ += size;
  lastByte_ = data[size - 1];
  utf8_.feed({data, size});
  while (size > 0) {
    const std::size_t taken = std::min(size, kPieceSize - open_.size());
    open_.insert(open_.end(), data, data + taken);
    data += taken;
    size -= taken;
    if (open_.size() == kPieceSize) seal();
  }
}

void ReportStore::seal() {
  pieces_.push_back(Piece{pack(open_.data(), open_.size()), sealedNewlines_});
  sealedNewlines_ += countNewlines(open_.data(), open_.size());
  open_.clear();
}

std::uint32_t ReportStore::newlinesBefore(std::size_t index) const {
  return index < pieces_.size() ? pieces_[index].newlinesBefore : sealedNewlines_;
}

std::uint32_t ReportStore::lineCount() const {
  const std::uint32_t newlines = sealedNewlines_ + countNewlines(open_.data(), open_.size());
  return newlines + (size_ > 0 && lastByte_ != '\n' ? 1 : 0);
}

std::uint64_t ReportStore::lineStart(std::uint32_t line) const {
  if (line == 0) return 0;
  // The piece that holds the newline ending the line before: the last one
  // with fewer newlines before it than that.
  std::size_t low = 0;
  std::size_t high = pieces_.size() + 1;
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    if (newlinesBefore(middle) < line)
      low = middle;
    else
      high = middle;
  }
  const std::vector<char>& bytes = expanded(low);
  std::uint32_t left = line - newlinesBefore(low);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\n' && --left == 0) return std::uint64_t{low} * kPieceSize + at + 1;
  }
  return size_;
}

void ReportStore::copy(std::uint64_t start, std::uint64_t end, std::vector<char>& out) const {
  out.resize(end - start);
  for (std::uint64_t at = start; at < end;) {
    const std::size_t index = at / kPieceSize;
    const std::vector<char>& bytes = expanded(index);
    const std::size_t from = at - std::uint64_t{index} * kPieceSize;
    const std::size_t taken = std::min<std::uint64_t>(bytes.size() - from, end - at);
    std::memcpy(out.data() + (at - start), bytes.data() + from, taken);
    at += taken;
  }
}

const std::vector<char>& ReportStore::expanded(std::size_t index) const {
  if (index == pieces_.size()) return open_;
  if (cachedIndex_ != index) {
    unpack(pieces_[index].packed, cached_);
    cachedIndex_ = index;
  }
  return cached_;
}

std::uint64_t ReportStore::keptBytes() const {
  std::uint64_t kept = open_.size();
  for (const Piece& piece : pieces_) kept += piece.packed.size();
  return kept;
}
