// Fixed-capacity text: the only kind of text the check record holds.
//
// A FixedText<N> keeps at most N characters and a terminator in an inline
// array. Every write is cut at the capacity, so no input line, however long,
// can overflow a field, and a run never allocates.
#pragma once

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstddef>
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

template <std::size_t MaxLength>
class FixedText {
 public:
  static constexpr std::size_t kMaxLength = MaxLength;

  constexpr FixedText() = default;
  explicit FixedText(std::string_view text) { assign(text); }

  bool empty() const { return length_ == 0; }
  std::size_t size() const { return length_; }
  const char* c_str() const { return data_.data(); }
  std::string_view view() const { return {data_.data(), length_}; }
  // The terminator stands at index size(), so i may equal size().
  char operator[](std::size_t i) const { return data_[i]; }

  void clear() {
    length_ = 0;
    data_[0] = '\0';
  }

  void assign(std::string_view text) {
    length_ = 0;
    append(text);
  }

  void append(std::string_view text) {
    const std::size_t n = std::min(text.size(), MaxLength - length_);
    std::memcpy(data_.data() + length_, text.data(), n);
    length_ += n;
    data_[length_] = '\0';
  }

  // Appends printf-style output, cut at the capacity like every other write.
  __attribute__((format(printf, 2, 3))) void appendFormat(const char* format, ...) {
    const std::size_t room = MaxLength + 1 - length_;
    std::va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(data_.data() + length_, room, format, args);
    va_end(args);
    if (written < 0) {
      data_[length_] = '\0';
      return;
    }
    length_ += std::min(static_cast<std::size_t>(written), room - 1);
  }

  bool operator==(std::string_view other) const { return sameText(view(), other); }
  template <std::size_t OtherLength>
  bool operator==(const FixedText<OtherLength>& other) const {
    return sameText(view(), other.view());
  }

 private:
  std::array<char, MaxLength + 1> data_{};
  std::size_t length_ = 0;
};
