// A document's text as the client holds it, and places in it as the
// protocol gives them: a line, and a character counted in UTF-16 units (the
// protocol's default) or in UTF-8 bytes (when the client offers them).
//
// Lines end at LF, CR LF or a CR alone, as the protocol counts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class PositionEncoding { Utf16, Utf8 };

struct Position {
  std::int64_t line = 0;
  std::int64_t character = 0;
  bool operator==(const Position&) const = default;
};

// How many of the protocol's units the UTF-8 bytes of text take. A byte
// that begins no character counts one, as the client's decoder makes it
// one U+FFFD; a half of a UTF-16 pair kept on its own (see DocumentText)
// counts one.
std::size_t utf8Units(std::string_view text, PositionEncoding encoding);

// Where each line of text begins, as the protocol counts lines.
std::vector<std::size_t> protocolLineStarts(std::string_view text);

// The text of a document, in UTF-8, changed as the client changes it.
//
// With UTF-16 places, a change may begin or end between the two halves of a
// character outside the Basic Multilingual Plane (an emoji): the character
// is then kept as its two halves, each in three bytes, until a later
// change brings two halves together again, as the client's own text does.
// A text that still holds such a half is not UTF-8, and cannot be saved.
class DocumentText {
 public:
  explicit DocumentText(std::string text = {});

  const std::string& text() const { return text_; }

  // Replaces the text between start and end with replacement. A character
  // past the end of its line stands for the line's end, a line past the
  // last for the end of the text, as the protocol says; an end before its
  // start is taken as the start.
  void replace(Position start, Position end, std::string_view replacement, PositionEncoding encoding);

  // The byte where place stands, with the same rules; a place inside a
  // character's bytes stands before it.
  std::size_t offsetOf(Position place, PositionEncoding encoding) const;

 private:
  // Like offsetOf, but a UTF-16 place between the halves of a character
  // cuts it in two, so that the place has a byte of its own.
  std::size_t splitAt(Position place, PositionEncoding encoding);
  void joinHalvesAt(std::size_t offset);

  std::string text_;
  std::vector<std::size_t> lineStarts_;
};
