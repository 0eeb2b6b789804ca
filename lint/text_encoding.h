// The characters of a file's bytes, for the forms a machine reads (JSON,
// SARIF), which must be Unicode.
//
// Modders' editors write UTF-8 or Windows-1252, so an animal file that is
// valid UTF-8 is read as UTF-8 and any other as Windows-1252, as the page
// reads it. The bytes of a message are then decoded in the encoding of the
// file they came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Windows1252 };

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

// The encoding of a text held whole, such as a path.
TextEncoding encodingOfText(std::string_view bytes);

// What a whole read of a file tells: its encoding, and how many lines an
// editor shows for it (line feeds, and a last line without one).
struct FileTraits {
  TextEncoding encoding = TextEncoding::Windows1252;
  std::int32_t lines = 0;
};

// The traits of file, read from its start to its end; Windows-1252 when a
// read fails, since no byte then proves it is UTF-8.
FileTraits readFileTraits(std::FILE* file);

// The character bytes begin with, when they begin with a whole and valid
// UTF-8 one: its code point and its length in bytes; length 0 otherwise.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};
Utf8Character firstUtf8Character(std::string_view bytes);

// Appends code (at most U+10FFFF) to out as UTF-8.
void appendUtf8(std::string& out, char32_t code);

// bytes as UTF-8. Windows-1252 maps 0x80 to 0x9F by its table, and the five
// bytes it leaves unassigned to U+0081, U+008D, U+008F, U+0090 and U+009D;
// every other byte is the character of the same number. UTF-8 bytes are
// kept, an invalid sequence (a message cut inside a character) becoming
// U+FFFD as a browser's decoder makes it.
std::string toUtf8(std::string_view bytes, TextEncoding encoding);
