#include "lint/name_case.h"

#include <cstdint>

namespace {

// The small letter of a capital, or c itself. The letters of Latin
// Extended-A come in pairs, the capital first, except in 0x139..0x148 and
// 0x179..0x17E, where the pairs start one later; U+0130, capital I with a
// dot, becomes two characters in a browser and is kept.
std::uint32_t lowerLetter(std::uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xc0 && c <= 0xde && c != 0xd7) return c + 32;
  if (c >= 0x100 && c <= 0x137 && c % 2 == 0 && c != 0x130) return c + 1;
  if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
  if (c >= 0x14a && c <= 0x177 && c % 2 == 0) return c + 1;
  if (c == 0x178) return 0xff;
  if (c >= 0x179 && c <= 0x17e && c % 2 == 1) return c + 1;
  if (c >= 0x391 && c <= 0x3ab && c != 0x3a2) return c + 32;
  if (c >= 0x400 && c <= 0x40f) return c + 80;
  if (c >= 0x410 && c <= 0x42f) return c + 32;
  return c;
}

void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

}  // namespace

std::string lowerCaseName(std::string_view name) {
  std::string lower;
  lower.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    // Every letter changed lies below U+0800: one byte or two.
    if (c >= 0xc2 && c <= 0xdf && (next & 0xc0) == 0x80) {
      appendUtf8(lower, lowerLetter(static_cast<std::uint32_t>(c & 0x1f) << 6 | (next & 0x3f)));
      ++i;
    } else {
      lower += static_cast<char>(c < 0x80 ? lowerLetter(c) : c);
    }
  }
  return lower;
}
