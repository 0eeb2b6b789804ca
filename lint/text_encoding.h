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
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Windows1252 };

// The encoding of a text held whole, such as a path.
TextEncoding encodingOfText(std::string_view bytes);

// What a whole read of a file tells: its encoding, and how many lines an
// editor shows for it (line feeds, and a last line without one).
struct FileTraits {
  TextEncoding encoding = TextEncoding::Windows1252;
  std::int32_t lines = 0;
};

// The traits of a file's bytes.
FileTraits fileTraitsOf(std::string_view bytes);

// bytes as UTF-8. Windows-1252 maps 0x80 to 0x9F by its table, and the five
// bytes it leaves unassigned to U+0081, U+008D, U+008F, U+0090 and U+009D;
// every other byte is the character of the same number. UTF-8 bytes are
// kept, an invalid sequence (a message cut inside a character) becoming
// U+FFFD as a browser's decoder makes it.
std::string toUtf8(std::string_view bytes, TextEncoding encoding);
