// The language server's messages as they travel: a header of "Name: value"
// lines that ends in an empty line, then Content-Length bytes of JSON.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Where a reader's bytes come from: standard input, or a test's text.
class ByteSource {
 public:
  // Up to size bytes, waiting for at least one: how many, 0 at the end,
  // -1 when the read failed.
  virtual std::ptrdiff_t read(char* bytes, std::size_t size) = 0;

 protected:
  ~ByteSource() = default;
};

enum class FrameStatus {
  Message,    // body holds a message's bytes
  BadHeader,  // a header could not be read (problem says why); reading goes on at the next one
  End,        // the input ended, or could not be read
};

// The largest message read: a document of 64 MiB of control characters,
// each written as \u0000, is six times as long; anything longer is passed
// over unread.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{1} << 30;

class MessageReader {
 public:
  explicit MessageReader(ByteSource& source) : source_(source) {}

  // The next message. After a header that cannot be read, the bytes up to
  // the next "Content-Length:" are passed over, since where its body ends
  // is not known.
  FrameStatus next(std::string& body, std::string& problem);

  // Whether bytes are read already that the next call begins with.
  bool holdsBytes() const { return start_ < buffer_.size(); }

 private:
  bool fill();
  // The next header line without its line break, or false at the end.
  bool readLine(std::string& line);
  bool readBody(std::size_t length, std::string& body);
  void skipBody(std::size_t length);
  void skipToNextHeader();

  ByteSource& source_;
  std::string buffer_;
  std::size_t start_ = 0;  // the first byte of buffer_ not yet taken
};

// A JSON text as a parser that keeps to Unicode takes it: an escaped half
// of a UTF-16 pair without its other half (\ud83d alone), which JavaScript
// clients send when a text is cut inside a character, becomes U+FFFD, one
// UTF-16 unit as the half was, so the positions after it stay right.
void replaceLoneSurrogates(std::string& json);

// Writes message with its header and flushes it; false when that failed.
bool writeMessage(std::FILE* out, const nlohmann::json& message);
// The same for a message whose JSON text is made already.
bool writeMessageText(std::FILE* out, std::string_view body);
