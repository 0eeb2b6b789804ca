#include "report/wrapped_list.h"

#include "base/characters.h"

namespace {

// The last comma at index 1 to kWrapWidth; index 0 is never a cut. A rest
// without such a comma (no list the summary prints has one) is cut hard at
// the width, so no line ever holds more than kWrapWidth characters.
std::size_t chooseCut(std::string_view rest) {
  for (std::size_t i = kWrapWidth; i >= 1; --i) {
    if (rest[i] == ',') return i;
  }
  return kWrapWidth;
}

void printPiece(std::string_view piece, CheckOutput& out) {
  FixedText<kWrapWidth + 2> line;
  line.assign(" ");
  line.append(piece);
  line.append("\n");
  out.write(line.view());
}

}  // namespace

void printWrappedList(std::string_view text, CheckOutput& out) {
  std::string_view rest = text;
  while (!rest.empty()) {
    if (rest.size() <= kWrapWidth) {
      printPiece(rest, out);
      return;
    }
    const std::size_t cut = chooseCut(rest);
    printPiece({rest.data(), cut}, out);
    const bool atComma = rest[cut] == ',';
    std::size_t next = atComma ? cut + 1 : cut;
    if (atComma && next < rest.size() && isBlank(rest[next])) ++next;
    rest.remove_prefix(next);
  }
}
