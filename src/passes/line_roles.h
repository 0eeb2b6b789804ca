// What each line of an animal file is to the second reading, for a front end
// that marks, names or completes what a line holds: where its setting or
// header stands, the section it lies in, and which line of a pair it is.
//
// The lines are read with the passes' own reader and splitter, and paired
// by the pair rules themselves (a 'v' line with a fault is neither line of a
// pair, every header ends a half-read pair), so a front end points at
// exactly what the checker read. It allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/check_record.h"
#include "base/line_reader.h"

enum class LineRole {
  Header,     // a section header: its key begins with '['
  Setting,    // any other key but 'v'
  PairId,     // a 'v' line that begins a pair: in a list section, the id
  PairValue,  // a 'v' line that completes a pair
  BadPair,    // a 'v' line without '=' or a blank after it, which counts as neither
};

// One piece of a line as the passes read it. Positions count bytes from the
// start of the piece; a line longer than a piece is read as several, each
// a line of its own to the passes.
struct LineReading {
  std::int32_t line = 0;       // counted from 1
  std::size_t pieceStart = 0;  // where the piece begins in its line: 0, or a multiple of 199
  LineRole role = LineRole::Setting;
  // The section the line lies in; a header's is the one it begins.
  SecondPassSection section = SecondPassSection::Other;
  std::string_view key;  // in the piece, which holds until the next call
  std::size_t keyStart = 0;
  std::size_t keyEnd = 0;
  bool hasEquals = false;  // the key is followed by '=', blanks aside
  // The value as the checker reads it (at most 8 characters), after '=';
  // where it would begin, and begin and end at the same place, when empty
  // or when there is no '='.
  SettingText value;
  std::size_t valueStart = 0;
  std::size_t valueEnd = 0;
  // Past the setting as written: its last character that is not a blank
  // before a ';' after the key, or before the piece's end.
  std::size_t end = 0;
};

class LineRoles {
 public:
  // animal: the bytes of the file, which must stay in place while read.
  explicit LineRoles(std::string_view animal) : reader_(animal) {}

  // The next piece the passes handle; lines they ignore (blank, a comment,
  // a first non-blank '=') are passed over. False after the last.
  bool next(LineReading& reading);

 private:
  LineReader reader_;
  LineTokens tokens_;
  SecondPassSection section_ = SecondPassSection::Other;
  bool pairPending_ = false;
  std::int32_t line_ = 0;
  std::size_t piecesOfLine_ = 0;
};
