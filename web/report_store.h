// The report of the page's last check, kept in compressed pieces.
//
// In a file whose every line draws a warning the report is twenty times
// the file: 1.5 GB for the largest file the page opens, more than a tab can
// hold, let alone copy. Such a report says nearly the same thing line after
// line, so each piece of 64 KiB is kept compressed (a few bytes a line) with
// the number of lines before it. The page asks for the lines it shows and
// for the whole only when the report is saved; one piece is expanded at a
// time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/utf8.h"

class ReportStore {
 public:
  static constexpr std::size_t kPieceSize = 64 * 1024;

  // Empties the store for the next report.
  void clear();
  // Adds bytes at the end, as the check writes them.
  void append(const char* data, std::size_t size);

  std::uint64_t size() const { return size_; }
  // Lines as an editor counts them: a last line without a newline counts.
  std::uint32_t lineCount() const;
  // Whether the report is valid UTF-8, the page's test of how to show it.
  bool isUtf8() const { return utf8_.valid(); }
  // Where line (from 0) starts; lineCount() and beyond give size().
  std::uint64_t lineStart(std::uint32_t line) const;
  // The bytes it takes to keep the report, as the tests measure it.
  std::uint64_t keptBytes() const;
  // Sets out to the bytes [start, end), which must lie in the report.
  void copy(std::uint64_t start, std::uint64_t end, std::vector<char>& out) const;

 private:
  struct Piece {
    std::vector<std::uint8_t> packed;
    std::uint32_t newlinesBefore = 0;
  };
  void seal();
  std::uint32_t newlinesBefore(std::size_t index) const;
  // The raw bytes of piece index (the open piece is the last).
  const std::vector<char>& expanded(std::size_t index) const;

  std::vector<Piece> pieces_;  // all full, kPieceSize raw bytes each
  std::vector<char> open_;     // the last piece, not yet compressed
  std::uint64_t size_ = 0;
  char lastByte_ = 0;
  std::uint32_t sealedNewlines_ = 0;  // in the full pieces
  Utf8Check utf8_;
  // The piece last expanded, as the page reads a window piece by piece.
  mutable std::size_t cachedIndex_ = SIZE_MAX;
  mutable std::vector<char> cached_;
};
