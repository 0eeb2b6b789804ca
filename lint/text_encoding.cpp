#include "lint/text_encoding.h"

#include <array>

#include "text/utf8.h"

namespace {

// Windows-1252 0x80..0x9F; the unassigned five stand for themselves.
constexpr std::array<std::uint16_t, 32> kHigh1252 = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

}  // namespace

TextEncoding encodingOfText(std::string_view bytes) {
  return isUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

FileTraits fileTraitsOf(std::string_view bytes) {
  FileTraits traits;
  for (const char c : bytes) traits.lines += c == '\n' ? 1 : 0;
  if (!bytes.empty() && bytes.back() != '\n') ++traits.lines;
  traits.encoding = encodingOfText(bytes);
  return traits;
}

std::string toUtf8(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return decodeUtf8(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    appendUtf8(out, c >= 0x80 && c < 0xa0 ? kHigh1252[c - 0x80] : c);
  }
  return out;
}
