/*
 * Walks an animal file piece by piece and describes each piece that has a key: its role, its
 * section and where its parts stand. A call picks up the section, the half-read pair and the piece
 * count the last one left, so a reading depends on the lines before it.
 */
#include "passes/line_roles.h"

namespace {

// The sections the second reading tells apart by their header.
SecondPassSection sectionOf(std::string_view header) {
  if (header == "[1033]") return SecondPassSection::English;
  if (header == "[cSuitableObjects]") return SecondPassSection::SuitableObjects;
  if (header == "[cCompatibleTerrain]") return SecondPassSection::CompatibleTerrain;
  return SecondPassSection::Other;
}

// Past the last character that is not a blank before the first ';' at or
// after from: a comment is no part of the setting.
std::size_t settingEnd(std::string_view text, std::size_t keyEnd, std::size_t from) {
  std::size_t end = text.find(';', from);
  if (end == std::string_view::npos) end = text.size();
  while (end > keyEnd && isBlank(text[end - 1])) --end;
  return end;
}

}  // namespace

bool LineRoles::next(LineReading& reading) {
  std::string_view text;
  while (reader_.readLine(text)) {
    const std::int32_t line = reader_.lineNumber();
    // Counted before the key is split, so a piece that is passed over still moves the offset: the
    // third piece of a line begins at 2 * 199 = 398, whatever the second held.
    piecesOfLine_ = line == line_ ? piecesOfLine_ + 1 : 0;
    line_ = line;
    if (!splitKey(tokens_, text)) continue;
    splitValue(tokens_);
    const std::size_t keyStart = static_cast<std::size_t>(tokens_.keyToken.data() - text.data());
    reading.line = line;
    reading.pieceStart = piecesOfLine_ * LineText::kMaxLength;
    reading.key = tokens_.keyToken;
    reading.keyStart = keyStart;
    reading.keyEnd = keyStart + tokens_.keyToken.size();
    reading.hasEquals = tokens_.charAfterKey == '=';
    reading.value = tokens_.valueToken;
    reading.valueEnd = tokens_.afterValuePos;
    reading.valueStart = tokens_.afterValuePos - tokens_.valueToken.size();
    reading.end = settingEnd(text, reading.keyEnd, tokens_.afterKeyPos);
    if (tokens_.firstKeyChar == '[') {
      section_ = sectionOf(tokens_.keyToken);
      pairPending_ = false;
      reading.role = LineRole::Header;
    } else if (tokens_.keyToken != "v") {
      reading.role = LineRole::Setting;
    } else if (pairLineFault(tokens_) != PairLineFault::None) {
      reading.role = LineRole::BadPair;
    } else {
      // A bad pair line leaves pairPending_ as it was, so an id, a faulty line and a good line
      // still make one pair.
      reading.role = pairPending_ ? LineRole::PairValue : LineRole::PairId;
      pairPending_ = !pairPending_;
    }
    reading.section = section_;
    return true;
  }
  return false;
}
