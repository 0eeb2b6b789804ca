/*
 * Cuts a stream of bytes into messages, each made of header lines, a blank line and a body of
 * Content-Length bytes, and writes messages in the same form. MessageReader holds the bytes read
 * so far in buffer_, with start_ at the first one not yet used; next() takes lines and bodies from
 * there, and fill() adds more when they run short. After a bad header the reader moves on towards
 * the next one, so next() can be called again.
 */
#include "lint/lsp_transport.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view kLengthHeader = "Content-Length:";
// A header line longer than this is no header of the protocol.
constexpr std::size_t kLongestHeaderLine = 8192;
constexpr std::size_t kReadSize = 1 << 16;

// Header names match in either case. The casts matter: tolower is undefined for a negative char.
bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The result points into the bytes of text, so it lasts only as long as they do.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code of the escape \uXXXX at json[at], or -1 when there is none.
long escapedUnit(const std::string& json, std::size_t at) {
  // Tested before any byte is read, so a caller may pass a place at or past the end.
  if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u') return -1;
  long unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hexValue(json[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace

// Appends one read to buffer_; false at the end of the input or on a failed read. It may set
// start_ back to 0, so no offset into buffer_ can be kept across a call.
bool MessageReader::fill() {
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  const std::size_t had = buffer_.size();
  buffer_.resize(had + kReadSize);
  const std::ptrdiff_t count = source_.read(buffer_.data() + had, kReadSize);
  // Cuts the buffer back to what really arrived; a negative count adds nothing.
  buffer_.resize(had + static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0)));
  return count > 0;
}

bool MessageReader::readLine(std::string& line) {
  for (;;) {
    const std::size_t newline = buffer_.find('\n', start_);
    if (newline != std::string::npos) {
      line.assign(buffer_, start_, newline - start_);
      start_ = newline + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (buffer_.size() - start_ > kLongestHeaderLine) {
      // No header is this long: take it whole as a line that is no header.
      line.assign(buffer_, start_, kLongestHeaderLine);
      start_ += kLongestHeaderLine;
      return true;
    }
    if (!fill()) return false;
  }
}

bool MessageReader::readBody(std::size_t length, std::string& body) {
  while (buffer_.size() - start_ < length) {
    // Room for the whole body at once: a large document arrives in many reads.
    if (buffer_.capacity() < start_ + length) {
      // Dropping the used bytes moves the body to the front, and the extra kReadSize leaves room
      // for the last fill(), which grows the buffer by a full read before trimming it.
      buffer_.erase(0, start_);
      start_ = 0;
      buffer_.reserve(length + kReadSize);
    }
    if (!fill()) return false;
  }
  body.assign(buffer_, start_, length);
  start_ += length;
  return true;
}

// Each round uses up the buffer before fill() empties it, so a huge body is passed over without
// being held in memory.
void MessageReader::skipBody(std::size_t length) {
  while (length > 0) {
    if (start_ == buffer_.size() && !fill()) return;
    const std::size_t taken = std::min(length, buffer_.size() - start_);
    start_ += taken;
    length -= taken;
  }
}

void MessageReader::skipToNextHeader() {
  for (;;) {
    const std::size_t found = buffer_.find(kLengthHeader, start_);
    if (found != std::string::npos) {
      start_ = found;
      return;
    }
    // Keep what could be the start of the header, cut by the read.
    start_ = std::max(start_, buffer_.size() - std::min(buffer_.size(), kLengthHeader.size() - 1));
    if (!fill()) return;
  }
}

// A Message fills body, a BadHeader fills problem, and End means the input stopped, even halfway
// through a header or body.
FrameStatus MessageReader::next(std::string& body, std::string& problem) {
  std::string line;
  bool sawHeader = false;
  // Kept apart from length because 0 is a valid length, giving an empty body.
  bool hasLength = false;
  std::size_t length = 0;
  const auto badHeader = [&](std::string why) {
    problem = std::move(why);
    skipToNextHeader();
    return FrameStatus::BadHeader;
  };
  while (readLine(line)) {
    if (line.empty()) {
      // Blank lines between messages are passed over.
      if (!sawHeader) continue;
      if (!hasLength) return badHeader("a message header without Content-Length");
      if (length > kMaxMessageBytes) {
        // The length is known here, so the body is passed over by count and no search for the next
        // header is needed.
        skipBody(length);
        problem = "a message of " + std::to_string(length) + " bytes, more than the server reads";
        return FrameStatus::BadHeader;
      }
      return readBody(length, body) ? FrameStatus::Message : FrameStatus::End;
    }
    sawHeader = true;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return badHeader("a message header line without ':'");
    if (!sameLetters(trimmed(std::string_view(line).substr(0, colon)), "Content-Length")) continue;
    const std::string_view value = trimmed(std::string_view(line).substr(colon + 1));
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The number must take up the whole value: "12x" stops early, "-1" does not parse, and a
    // number too large for size_t comes back as an error.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
      return badHeader("a Content-Length that is not a number");
    }
    hasLength = true;
  }
  return FrameStatus::End;
}

// Works on the raw JSON text, before it is parsed. Four hex digits replace four, so the text keeps
// its length.
void replaceLoneSurrogates(std::string& json) {
  for (std::size_t i = json.find('\\'); i != std::string::npos && i < json.size(); i = json.find('\\', i)) {
    const long unit = escapedUnit(json, i);
    if (unit < 0) {
      // Some other escape: it and the character it escapes are passed over.
      i += 2;
      continue;
    }
    const bool high = unit >= 0xd800 && unit <= 0xdbff;
    const bool low = unit >= 0xdc00 && unit <= 0xdfff;
    if (high) {
      const long next = escapedUnit(json, i + 6);
      if (next >= 0xdc00 && next <= 0xdfff) {
        i += 12;
        continue;
      }
    }
    if (high || low) json.replace(i + 2, 4, "fffd");
    i += 6;
  }
}

bool writeMessage(std::FILE* out, const nlohmann::json& message) {
  // A text the server made from a file is valid UTF-8; should one not be,
  // it is sent with U+FFFD rather than not at all.
  return writeMessageText(out, message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool writeMessageText(std::FILE* out, std::string_view body) {
  // The length is counted in bytes, not characters, so a body of one "é" in UTF-8 adds 2.
  const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  std::fwrite(header.data(), 1, header.size(), out);
  std::fwrite(body.data(), 1, body.size(), out);
  // The flush sends the message on while the client waits for it. A failed fwrite above leaves the
  // stream's error flag set, so checking once here covers both writes.
  return std::fflush(out) == 0 && std::ferror(out) == 0;
}
