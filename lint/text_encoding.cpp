/*
 * Decides whether bytes are UTF-8 or Windows-1252 and turns either into valid UTF-8. leadOf holds
 * the rules of UTF-8 for the decoder, the single-character reader and Utf8Check alike: each takes
 * the first continuation's range from it, then widens the range to 80..BF for the rest. Utf8Check
 * keeps its place between calls, which lets readFileTraits feed it a file block by block.
 */
#include "lint/text_encoding.h"

#include <array>

namespace {

// Windows-1252 0x80..0x9F; the unassigned five stand for themselves.
constexpr std::array<std::uint16_t, 32> kHigh1252 = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

// What a lead byte starts: how many continuation bytes follow, and the
// range the first of them must lie in (narrower after E0, ED, F0 and F4,
// which is how overlong forms, surrogates and code points above U+10FFFF
// are told apart). Continuations 0 means the byte cannot lead.
struct Lead {
  int continuations;
  unsigned char low;
  unsigned char high;
};

// ASCII gives 0 and a byte that cannot lead gives -1: a lone continuation (80 to BF), C0 and C1
// (overlong forms only), and F5 upwards (beyond U+10FFFF).
constexpr Lead leadOf(unsigned char c) {
  if (c < 0x80) return {0, 0x80, 0xbf};
  if (c >= 0xc2 && c <= 0xdf) return {1, 0x80, 0xbf};
  if (c == 0xe0) return {2, 0xa0, 0xbf};
  // ED has to be tested before the range E1 to EF, which contains it and would let surrogates
  // through.
  if (c == 0xed) return {2, 0x80, 0x9f};
  if (c >= 0xe1 && c <= 0xef) return {2, 0x80, 0xbf};
  if (c == 0xf0) return {3, 0x90, 0xbf};
  if (c >= 0xf1 && c <= 0xf3) return {3, 0x80, 0xbf};
  if (c == 0xf4) return {3, 0x80, 0x8f};
  return {-1, 0, 0};
}

// UTF-8 with each maximal invalid part replaced by one U+FFFD, the way the
// WHATWG decoder (and so the page) does it.
std::string decodeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const Lead lead = leadOf(c);
    if (lead.continuations == 0) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (lead.continuations < 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    unsigned char low = lead.low;
    unsigned char high = lead.high;
    int needed = lead.continuations;
    // For F0 9F 41, F0 expects three continuations, 9F fits 90..BF and 41 does not, so j stops at
    // 41 with two still needed: one U+FFFD, then "A".
    while (needed > 0 && j < bytes.size()) {
      const auto next = static_cast<unsigned char>(bytes[j]);
      if (next < low || next > high) break;
      low = 0x80;
      high = 0xbf;
      ++j;
      --needed;
    }
    if (needed == 0) {
      out.append(bytes.substr(i, j - i));
    } else {
      out += kReplacement;
    }
    // The byte that broke a sequence is not consumed but read again as a possible lead; j is at
    // least i + 1, so the loop still advances.
    i = j;
  }
  return out;
}

}  // namespace

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

Utf8Character firstUtf8Character(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const Lead kind = leadOf(lead);
  // A character is one byte longer than its continuations, so a text of just that many bytes is
  // cut short.
  if (kind.continuations < 0 || bytes.size() <= static_cast<std::size_t>(kind.continuations)) return {};
  // The lead's own bits: all 7 of an ASCII byte, fewer the longer the character.
  char32_t code = lead & (0x7f >> kind.continuations);
  unsigned char low = kind.low;
  unsigned char high = kind.high;
  for (int i = 1; i <= kind.continuations; ++i) {
    const auto next = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    if (next < low || next > high) return {};
    // For C3 A9 the lead leaves 3, and 3 << 6 | 29 (hex) is E9, with length 2.
    code = code << 6 | (next & 0x3f);
    low = 0x80;
    high = 0xbf;
  }
  return {code, static_cast<std::size_t>(kind.continuations) + 1};
}

// A character may be split between two calls, since pending_ and the range carry over. Once
// invalid, the check stays so and ignores further bytes.
void Utf8Check::feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (!valid_) return;
    const auto c = static_cast<unsigned char>(byte);
    if (pending_ > 0) {
      if (c < low_ || c > high_) {
        valid_ = false;
        return;
      }
      low_ = 0x80;
      high_ = 0xbf;
      --pending_;
      continue;
    }
    const Lead lead = leadOf(c);
    if (lead.continuations < 0) {
      valid_ = false;
      return;
    }
    pending_ = lead.continuations;
    low_ = lead.low;
    high_ = lead.high;
  }
}

// Empty and pure ASCII texts count as UTF-8; one that ends inside a character does not.
TextEncoding encodingOfText(std::string_view bytes) {
  Utf8Check check;
  check.feed(bytes);
  return check.valid() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

FileTraits readFileTraits(std::FILE* file) {
  FileTraits traits;
  if (std::fseek(file, 0, SEEK_SET) != 0) return traits;
  Utf8Check check;
  char block[16384];
  // Starting from a line feed makes an empty file count 0 lines, while "a\nb" counts one feed and
  // one more for the unended "b".
  char last = '\n';
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
    check.feed({block, got});
    for (std::size_t i = 0; i < got; ++i) traits.lines += block[i] == '\n' ? 1 : 0;
    last = block[got - 1];
  }
  if (last != '\n') ++traits.lines;
  // fread returns 0 on an error as at the end, so ferror tells a file cut short by a failed read
  // from a whole one.
  if (std::ferror(file) == 0 && check.valid()) traits.encoding = TextEncoding::Utf8;
  return traits;
}

std::string toUtf8(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return decodeUtf8(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    // Only 80 to 9F go through the table, at indexes 0 to 31: 80 becomes U+20AC, while E9 is
    // U+00E9 already.
    appendUtf8(out, c >= 0x80 && c < 0xa0 ? kHigh1252[c - 0x80] : c);
  }
  return out;
}
