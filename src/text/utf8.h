// UTF-8 as every front end reads it: which bytes make a character, whether
// a text is valid UTF-8, and text decoded as a browser decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What a lead byte starts: how many continuation bytes follow, and the range
// the first of them must lie in (narrower after E0, ED, F0 and F4, which is
// how overlong forms, surrogates and code points above U+10FFFF are told
// apart). Continuations -1 means the byte cannot lead: a continuation byte,
// C0 and C1 (which could only begin an overlong form), and F5 up.
struct Utf8Lead {
  int continuations;
  unsigned char low;
  unsigned char high;
};

constexpr Utf8Lead utf8Lead(unsigned char c) {
  if (c < 0x80) return {0, 0x80, 0xbf};
  if (c >= 0xc2 && c <= 0xdf) return {1, 0x80, 0xbf};
  if (c == 0xe0) return {2, 0xa0, 0xbf};
  if (c == 0xed) return {2, 0x80, 0x9f};
  if (c >= 0xe1 && c <= 0xef) return {2, 0x80, 0xbf};
  if (c == 0xf0) return {3, 0x90, 0xbf};
  if (c >= 0xf1 && c <= 0xf3) return {3, 0x80, 0xbf};
  if (c == 0xf4) return {3, 0x80, 0x8f};
  return {-1, 0, 0};
}

// Whether c may stand at position at (1 to 3) of the character lead begins.
constexpr bool utf8Continues(unsigned char lead, std::size_t at, unsigned char c) {
  if (at == 1) {
    const Utf8Lead first = utf8Lead(lead);
    return c >= first.low && c <= first.high;
  }
  return c >= 0x80 && c <= 0xbf;
}

// Tells whether bytes fed in pieces are valid UTF-8 as a whole: no overlong
// form, no surrogate, nothing above U+10FFFF, no sequence cut at the end.
// A byte order mark is a character like any other.
class Utf8Check {
 public:
  void feed(std::string_view bytes);
  bool valid() const { return valid_ && pending_ == 0; }
  // A byte was found that no continuation can make valid.
  bool failed() const { return !valid_; }

 private:
  bool valid_ = true;
  int pending_ = 0;           // continuation bytes still expected
  unsigned char low_ = 0x80;  // the range the next continuation byte must lie in
  unsigned char high_ = 0xbf;
};

bool isUtf8(std::string_view bytes);

// The length of the well-formed character that starts at text[at]: 1 for
// ASCII, 0 when none starts there.
std::size_t utf8CharacterAt(std::string_view text, std::size_t at);

// The code point of the well-formed character of length bytes at text.
std::uint32_t utf8CodePoint(const char* text, std::size_t length);

// Appends code, a code point, in UTF-8.
void appendUtf8(std::string& out, std::uint32_t code);

// bytes as UTF-8, each maximal invalid part replaced by one U+FFFD, the way
// the WHATWG decoder (and so the page) does it.
std::string decodeUtf8(std::string_view bytes);
