// The bytes a document would have on disk, which is what the server checks,
// and the places in them as the protocol names places in the client's text.
//
// The client holds the text as Unicode; the file on disk is UTF-8, or
// Windows-1252 when it is not valid UTF-8 (the linter reads such a file so,
// as the page does), and may begin with a byte order mark that editors keep
// out of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lint/lsp_text.h"
#include "lint/text_encoding.h"

// How the file on disk holds its text; a document with no file is UTF-8.
struct SavedForm {
  TextEncoding encoding = TextEncoding::Utf8;
  bool byteOrderMark = false;
};

// The form of a file whose bytes are these.
SavedForm savedFormOf(std::string_view fileBytes);

// A character of the text that the file's encoding cannot hold.
struct Unencodable {
  std::size_t offset = 0;  // its first byte in the text
  std::size_t length = 0;  // its bytes
  std::uint32_t code = 0;  // its code point; a half of a UTF-16 pair is its own number
};

// How many bytes of byte order mark encodeForDisk puts before text: the
// file's mark, unless the text holds it already.
std::size_t markBytesAdded(std::string_view text, SavedForm form);

// The text in form: its bytes, or false and the first character the
// encoding cannot hold (in UTF-8, only a half of a UTF-16 pair).
bool encodeForDisk(std::string_view text, SavedForm form, std::string& bytes, Unencodable& bad);

// The places of a file's bytes: the lines the checker counts (ended by LF)
// and the lines and characters of the client's text that they are.
class DiskPlaces {
 public:
  // bytes: the file as encoded; bomBytes: how many of them begin the file
  // as its byte order mark and are not in the client's text.
  DiskPlaces(std::string_view bytes, TextEncoding encoding, std::size_t bomBytes, PositionEncoding positions);

  std::string_view bytes() const { return bytes_; }
  // The checker's lines, counted from 1: where one begins, and how many
  // bytes it holds with its ending.
  std::size_t lineCount() const { return lineStarts_.size(); }
  std::size_t lineStart(std::int32_t line) const;
  std::size_t lineLength(std::int32_t line) const;
  // The checker's line on which byte offset lies.
  std::int32_t lineOf(std::size_t offset) const;

  Position positionOf(std::size_t offset) const;
  // The byte where place stands; a place inside a character stands before it.
  std::size_t offsetOf(Position place) const;

 private:
  std::size_t unitsOf(std::string_view bytes) const;

  std::string_view bytes_;
  TextEncoding encoding_;
  std::size_t bomBytes_;
  PositionEncoding positions_;
  std::vector<std::size_t> lineStarts_;      // by LF
  std::vector<std::size_t> protocolStarts_;  // by LF, CR LF and CR
};
