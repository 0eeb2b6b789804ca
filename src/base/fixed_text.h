// Fixed-capacity text: the only kind of text the check record holds.
//
// A FixedText<N> keeps at most N characters and a terminator in an inline
// array. Every write is cut at the capacity, so no input line, however long,
// can overflow a field, and a run never allocates.
//
// A text of 8 characters at most, a setting, is kept as one word: the bytes
// after its end are all NUL, so that a copy costs one word and a comparison
// of two such texts one word and the lengths. Settings are copied and
// compared on every pair line, where a loop a character cost as much as the
// rest of the line.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

// Whole-text equality by a plain loop rather than memcmp: the texts compared
// on every line are keys and settings of a few characters, for which the
// library call costs more than the comparison.
constexpr bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The count characters of text from pos, fewer at its end, as substr gives
// them, but without substr's exception for a pos past the end, which gives
// the empty end here: the command line then links none of the C++ library's
// exception machinery, whose start-up costs it a twentieth of its run.
constexpr std::string_view sliceOf(std::string_view text, std::size_t pos, std::size_t count = std::string_view::npos) {
  pos = std::min(pos, text.size());
  return {text.data() + pos, std::min(count, text.size() - pos)};
}

// masks[n] keeps the first n bytes of a word in memory order on a machine
// of the given byte order. Built from std::endian rather than std::bit_cast,
// which the page's older standard library lacks; taking the order as an
// argument lets a test check the table of the byte order it does not run on.
constexpr std::array<std::uint64_t, 9> firstBytesMasks(std::endian order) {
  std::array<std::uint64_t, 9> masks{};
  for (std::size_t n = 1; n <= 8; ++n) {
    const std::size_t byte = n - 1;
    masks[n] = masks[n - 1] | std::uint64_t{0xff} << (order == std::endian::little ? 8 * byte : 56 - 8 * byte);
  }
  return masks;
}

template <std::size_t MaxLength>
class FixedText {
 public:
  static constexpr std::size_t kMaxLength = MaxLength;
  // Whether the text is kept as one word, NUL bytes after its end.
  static constexpr bool kOneWord = MaxLength == sizeof(std::uint64_t);

  constexpr FixedText() = default;
  // Cut at the capacity like every other write; usable for a field's starting value.
  constexpr explicit FixedText(std::string_view text) : length_(std::min(text.size(), MaxLength)) {
    for (std::size_t i = 0; i < length_; ++i) data_[i] = text[i];
  }

  bool empty() const { return length_ == 0; }
  std::size_t size() const { return length_; }
  const char* c_str() const { return data_.data(); }
  std::string_view view() const { return {data_.data(), length_}; }
  // The terminator stands at index size(), so i may equal size().
  char operator[](std::size_t i) const { return data_[i]; }

  void clear() {
    length_ = 0;
    if constexpr (kOneWord) {
      storeWord(0);
    } else {
      data_[0] = '\0';
    }
  }

  void assign(std::string_view text) {
    clear();
    append(text);
  }

  // A copy of other; for a text of one word, the word and the length, each
  // as written, so that a copy right after a write need not wait for it.
  void assign(const FixedText& other) {
    if constexpr (kOneWord) {
      storeWord(other.word());
      length_ = other.length_;
    } else {
      *this = other;
    }
  }

  // The first n characters at text, n at most 8, for a text of one word.
  // The 8 bytes from text must all be readable, whatever n is: they are
  // read as one word and the bytes past n cleared, in place of a copy of
  // n bytes, whose length changes from line to line.
  void assignWordAt(const char* text, std::size_t n) requires kOneWord {
    std::uint64_t word;
    std::memcpy(&word, text, sizeof word);
    storeWord(word & kFirstBytes[n]);
    length_ = n;
  }

  void append(std::string_view text) {
    const std::size_t n = std::min(text.size(), MaxLength - length_);
    // An empty view may hold no pointer at all, which memcpy must not see.
    if (n > 0) std::memcpy(data_.data() + length_, text.data(), n);
    length_ += n;
    data_[length_] = '\0';
  }

  // Appends printf-style output, cut at the capacity like every other write.
  __attribute__((format(printf, 2, 3))) void appendFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    appendFormatList(format, args);
    va_end(args);
  }

  void appendFormatList(const char* format, std::va_list args) {
    const std::size_t room = MaxLength + 1 - length_;
    const int written = std::vsnprintf(data_.data() + length_, room, format, args);
    if (written < 0) {
      data_[length_] = '\0';
      return;
    }
    length_ += std::min(static_cast<std::size_t>(written), room - 1);
  }

  bool operator==(std::string_view other) const { return sameText(view(), other); }
  template <std::size_t OtherLength>
  bool operator==(const FixedText<OtherLength>& other) const {
    if constexpr (kOneWord && OtherLength == MaxLength) {
      return length_ == other.size() && word() == other.word();
    } else {
      return sameText(view(), other.view());
    }
  }

  // The 8 characters of a text of one word, NUL bytes after its end, as
  // one number; only compared for equality, so the byte order does not
  // matter.
  std::uint64_t word() const requires kOneWord {
    std::uint64_t word;
    std::memcpy(&word, data_.data(), sizeof word);
    return word;
  }

 private:
  static constexpr std::array<std::uint64_t, 9> kFirstBytes = firstBytesMasks(std::endian::native);

  void storeWord(std::uint64_t word) requires kOneWord { std::memcpy(data_.data(), &word, sizeof word); }

  std::array<char, MaxLength + 1> data_{};
  std::size_t length_ = 0;
};
