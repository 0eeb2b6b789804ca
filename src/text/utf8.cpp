/*
 * Validates, measures, decodes and encodes UTF-8, with the lead-byte table of utf8Lead as the one
 * source of what is well formed. Utf8Check carries its state from one feed to the next, while
 * utf8CharacterAt looks at a whole text at once, and decodeUtf8 builds on it to copy good
 * characters and replace bad parts.
 */
#include "text/utf8.h"

#include <cstring>

namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

// Eight bytes at once, for the runs of ASCII that most texts are.
bool eightAscii(const char* bytes) {
  std::uint64_t word;
  // Copying the bytes avoids a misaligned read, as the run may start at any address.
  std::memcpy(&word, bytes, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

}  // namespace

// A character may be split between calls: pending_, low_ and high_ keep what its next byte must
// be. After the first bad byte the loop ends, and later calls read nothing.
void Utf8Check::feed(std::string_view bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t i = 0; i < size && valid_; ++i) {
    while (pending_ == 0 && i + 8 <= size && eightAscii(bytes.data() + i)) i += 8;
    if (i == size) break;
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (pending_ > 0) {
      valid_ = c >= low_ && c <= high_;
      // Only the first continuation byte can have a narrower range, so the full one is restored
      // for those after it.
      low_ = 0x80;
      high_ = 0xbf;
      --pending_;
      continue;
    }
    const Utf8Lead lead = utf8Lead(c);
    valid_ = lead.continuations >= 0;
    pending_ = lead.continuations < 0 ? 0 : lead.continuations;
    low_ = lead.low;
    high_ = lead.high;
  }
}

bool isUtf8(std::string_view bytes) {
  Utf8Check check;
  check.feed(bytes);
  return check.valid();
}

// The index at must be below text.size(), since the lead byte is read before any length check.
std::size_t utf8CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int continuations = utf8Lead(lead).continuations;
  if (continuations < 0) return 0;
  const std::size_t length = static_cast<std::size_t>(continuations) + 1;
  if (length > text.size() - at) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if (!utf8Continues(lead, k, static_cast<unsigned char>(text[at + k]))) return 0;
  }
  return length;
}

std::uint32_t utf8CodePoint(const char* text, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (length == 1) return lead;
  // The shift leaves just the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for
  // four. For E2 82 AC the code grows from 0x2 to 0x82 to 0x20ac.
  std::uint32_t code = lead & (0x7f >> length);
  for (std::size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(text[k]) & 0x3f);
  return code;
}

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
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

std::string decodeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (const std::size_t length = utf8CharacterAt(bytes, i); length > 0) {
      out.append(bytes.substr(i, length));
      i += length;
      continue;
    }
    // The maximal part of a character that is valid so far is one error.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // j starts past the lead, so each error consumes at least one byte and the loop advances. E2
    // 82 followed by "a" stops at the "a", which is then decoded by itself; C0 has no
    // continuations and is replaced alone.
    std::size_t j = i + 1;
    const int continuations = utf8Lead(lead).continuations;
    for (int k = 1; continuations > 0 && k <= continuations && j < bytes.size() &&
                    utf8Continues(lead, static_cast<std::size_t>(k), static_cast<unsigned char>(bytes[j]));
         ++k) {
      ++j;
    }
    out += kReplacement;
    i = j;
  }
  return out;
}
