/*
 * Answers hover, completion, outline and quick-fix requests about one open document. Hover, the
 * outline and quick fixes need a last check that succeeded and otherwise give null or an empty
 * list; completion falls back to the document's own text. A client position becomes a Spot, the
 * checker's reading of that piece of line is found again, and its role decides what is offered.
 * Offsets are worked out in bytes and turned back into client positions just before they go into
 * the JSON.
 */
#include "lint/lsp_features.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/setting.h"
#include "lint/explain.h"
#include "lint/lsp_catalogue.h"
#include "lint/rule_texts.h"
#include "passes/first_pass.h"
#include "passes/line_roles.h"
#include "passes/second_pass.h"

using nlohmann::json;

namespace {

// The protocol's kinds of completion item and of symbol.
constexpr int kItemModule = 9;
constexpr int kItemProperty = 10;
constexpr int kItemValue = 12;
constexpr int kItemKeyword = 14;
constexpr int kSymbolNamespace = 3;

// Where a place stands in the bytes a check read.
struct Spot {
  // Counts from 1, while a Position's line counts from 0.
  std::int32_t line = 0;   // the checker's line
  std::size_t column = 0;  // bytes into it
  std::size_t offset = 0;  // bytes into the file
};

// The column is a difference of byte offsets, not the client's character: in a UTF-8 text, just
// after a leading é, the column is 2 where a UTF-16 client says 1.
Spot spotOf(const DiskPlaces& places, Position place) {
  Spot spot;
  spot.offset = places.offsetOf(place);
  spot.line = places.lineOf(spot.offset);
  spot.column = spot.offset - places.lineStart(spot.line);
  return spot;
}

// The reading of the piece of line that holds column, if the checker read one.
bool readingAt(std::string_view bytes, const Spot& spot, LineReading& found, std::string* sectionHeader = nullptr) {
  // The walk starts at the top of the file each time, because the section a line belongs to is
  // known only from the headers above it. It ends at the first reading past the wanted line.
  LineRoles roles(bytes);
  LineReading reading;
  while (roles.next(reading) && reading.line <= spot.line) {
    if (reading.line < spot.line) {
      // Each header passed replaces the one before, so the last one above the line stays, even
      // when the line itself has no reading. Completion on a blank line relies on that.
      if (reading.role == LineRole::Header && sectionHeader != nullptr) sectionHeader->assign(reading.key);
      continue;
    }
    // Both ends count, so a cursor just behind the last byte still belongs to the piece; where two
    // pieces meet, the one read first is taken.
    if (spot.column >= reading.pieceStart && spot.column <= reading.pieceStart + LineText::kMaxLength) {
      found = reading;
      found.key = {};  // the piece's text does not outlive the reading
      if (sectionHeader != nullptr && reading.role == LineRole::Header) sectionHeader->assign(reading.key);
      return true;
    }
  }
  return false;
}

// The kind of id a line names, as the checker reads it; false for none.
bool namedIdKind(const LineReading& reading, std::string_view key, IdKind& kind) {
  // kind has a meaning only when the result is true. A line such as "cHabitat" without its '='
  // sets kind but still gives false, as it has no value to name an id.
  if (reading.role == LineRole::PairId && reading.section == SecondPassSection::SuitableObjects) {
    kind = IdKind::Object;
  } else if (reading.role == LineRole::PairId && reading.section == SecondPassSection::CompatibleTerrain) {
    kind = IdKind::Terrain;
  } else if (reading.role == LineRole::Setting && key == "cHabitat") {
    kind = IdKind::Habitat;
  } else if (reading.role == LineRole::Setting && key == "cPrefIconID") {
    kind = IdKind::Object;
  } else {
    return false;
  }
  return reading.hasEquals;
}

// The key of reading, read again from the bytes of its line.
std::string_view keyOf(std::string_view bytes, const DiskPlaces& places, const LineReading& reading) {
  const std::size_t start = places.lineStart(reading.line) + reading.pieceStart + reading.keyStart;
  return bytes.substr(start, reading.keyEnd - reading.keyStart);
}

// The bytes a check read, and their places; for a text that could not be
// checked, its own UTF-8, which places the same lines.
struct ReadText {
  // The two views point into the document's check or its text, so a ReadText must be used up
  // before the document changes or is checked again.
  std::string_view disk;
  std::string_view checked;
  std::unique_ptr<DiskPlaces> own;
  // Points to the check's places or to own; own is on the heap, so the pointer stays good when the
  // ReadText is moved.
  const DiskPlaces* places = nullptr;
  TextEncoding encoding = TextEncoding::Utf8;
};

ReadText readTextOf(const OpenDocument& document, PositionEncoding positions) {
  ReadText read;
  const DocumentCheck* check = document.last.get();
  // A check that could not be made has no places and no bytes, so its mere presence is not enough.
  if (check != nullptr && check->checked) {
    read.disk = check->disk;
    read.checked = check->checkedBytes();
    read.places = check->places.get();
    read.encoding = check->form.encoding;
    return read;
  }
  // Both views are the same bytes here, and the encoding stays UTF-8, whatever the file's own is.
  read.disk = read.checked = document.text.text();
  read.own = std::make_unique<DiskPlaces>(read.disk, TextEncoding::Utf8, 0, positions);
  read.places = read.own.get();
  return read;
}

std::string explanationOf(FindingId id, bool markdown) {
  const FindingKind& kind = findingKind(id);
  if (!markdown) return explanationText(kind);
  return "**" + std::string(kind.code) + "** (" + std::string(severityName(kind.severity)) + "): " + ruleTitle(id) +
         "\n\n" + ruleHelpMarkdown(id);
}

// ---- Completion ----

json completionList(json items, bool incomplete) { return {{"isIncomplete", incomplete}, {"items", std::move(items)}}; }

// from and to are byte offsets into the file; when they are equal the edit inserts and replaces
// nothing.
json textEdit(const DiskPlaces& places, std::size_t from, std::size_t to, const std::string& text) {
  return {{"range", toJson(Range{places.positionOf(from), places.positionOf(to)})}, {"newText", text}};
}

// The settings and sections the checker reads by name, each once, sorted.
std::vector<std::string_view> knownNames(bool headers) {
  // The set sorts the names and merges those that both passes know. It holds views, not copies.
  std::set<std::string_view> names;
  const auto add = [&](std::string_view name) {
    // Names are told apart by their first character, so none may be empty.
    if ((name.front() == '[') == headers && name != "[]") names.insert(name);
  };
  for (std::size_t i = 0; i < firstPassKeyCount(); ++i) add(firstPassKey(i));
  for (std::size_t i = 0; i < secondPassKeyCount(); ++i) add(secondPassKey(i));
  return {names.begin(), names.end()};
}

// The settings whose line counts only in one section: the icon is read in
// the strings section alone, pairs in the list sections.
struct SectionKey {
  std::string_view key;
  std::string_view section;
};
constexpr SectionKey kSectionKeys[] = {
    {"cPrefIcon", "[f/Characteristics/Strings]"},
    {"v", "[cSuitableObjects]"},
    {"v", "[cCompatibleTerrain]"},
};

// A key with no rule may stand anywhere. One with rules needs a match in some rule: for "v" in
// [cCompatibleTerrain] the first "v" rule fails and sets bound, and the next one matches; for
// "cPrefIcon" in that section none matches, and bound makes the result false.
bool readInSection(std::string_view key, std::string_view section) {
  bool bound = false;
  for (const SectionKey& rule : kSectionKeys) {
    if (rule.key != key) continue;
    if (rule.section == section) return true;
    bound = true;
  }
  return !bound;
}

// Replaces the key from from to to. With an '=' already on the line only the name is written, so
// "cFam = 5204" keeps its " = 5204"; without one, " = " is added for the value to follow.
json settingItems(const DiskPlaces& places, std::size_t from, std::size_t to, bool hasEquals,
                  std::string_view section) {
  json items = json::array();
  std::vector<std::string_view> keys = knownNames(false);
  // The pair key is put in by hand, ahead of the sorted names; readInSection then drops it outside
  // the list sections.
  keys.insert(keys.begin(), "v");
  for (const std::string_view key : keys) {
    if (!readInSection(key, section)) continue;
    const std::string name(key);
    json item = {{"label", name},
                 {"kind", key == "v" ? kItemKeyword : kItemProperty},
                 {"textEdit", textEdit(places, from, to, hasEquals ? name : name + " = ")}};
    if (key == "v") item["detail"] = "a line of a pair: the id, then its value";
    items.push_back(std::move(item));
  }
  return completionList(std::move(items), false);
}

// Each name brings its own '[', so the range must take in the bracket already typed, or it would
// be doubled.
json sectionItems(const DiskPlaces& places, std::size_t from, std::size_t to) {
  json items = json::array();
  for (const std::string_view header : knownNames(true)) {
    const std::string name(header);
    items.push_back(
        {{"label", name}, {"kind", kItemModule}, {"filterText", name}, {"textEdit", textEdit(places, from, to, name)}});
  }
  return completionList(std::move(items), false);
}

json idItems(const DiskPlaces& places, IdKind kind, std::string_view typed, std::size_t from, std::size_t to,
             TextEncoding encoding) {
  json items = json::array();
  // The typed bytes are in the file's encoding, while the catalogue search and the JSON take
  // UTF-8.
  const std::string typedText = toUtf8(typed, encoding);
  std::size_t order = 0;
  for (const IdChoice& choice : idChoices(kind, typedText)) {
    char sortKey[16];
    // Clients sort by this text, so the zeros keep the catalogue's order: "000002" comes before
    // "000010", where a bare "2" would come after "10".
    std::snprintf(sortKey, sizeof sortKey, "%06zu", order++);
    const std::string about = choice.name + " (" + choice.detail + ")";
    items.push_back({{"label", choice.id},
                     {"labelDetails", {{"description", about}}},
                     {"detail", about},
                     {"kind", kItemValue},
                     {"sortText", sortKey},
                     // The client filters by what is typed too: names as well as digits.
                     {"filterText", typedText.empty() ? choice.id : typedText + " " + choice.id + " " + about},
                     {"textEdit", textEdit(places, from, to, choice.id)}});
  }
  // Filtered here by what is typed, so asked for again as it grows.
  return completionList(std::move(items), true);
}

// True for no text at all, so a cursor at the very start of a line is offered the settings.
bool onlyBlanks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

json hoverAt(const OpenDocument& document, Position place, bool markdown) {
  const DocumentCheck* check = document.last.get();
  if (check == nullptr || !check->checked) return nullptr;
  std::vector<std::string> parts;
  std::optional<Range> shown;
  std::set<FindingId> explained;
  for (std::size_t i = 0; i < check->findings.findings.size(); ++i) {
    for (const Range& range : check->ranges[i]) {
      // A finding about the whole file has no range of its own to hover.
      if (range == Range{} || !range.contains(place)) continue;
      const FindingId id = check->findings.findings[i].id;
      // Several findings of one kind can hold the same place; their shared explanation is given
      // once.
      if (explained.insert(id).second) parts.push_back(explanationOf(id, markdown));
      if (!shown) shown = range;
    }
  }
  const DiskPlaces& places = *check->places;
  const Spot spot = spotOf(places, place);
  LineReading reading;
  IdKind kind;
  // The order of these conditions matters: reading is filled only when the first holds, and kind
  // only when the second does.
  if (readingAt(check->checkedBytes(), spot, reading) &&
      namedIdKind(reading, keyOf(check->checkedBytes(), places, reading), kind) && !reading.value.empty()) {
    const std::size_t lineStart = places.lineStart(spot.line) + reading.pieceStart;
    const std::size_t from = lineStart + reading.keyStart;
    const std::size_t to = lineStart + std::max(reading.end, reading.valueEnd);
    // Hovering the key, the '=' or the value all count, but the range shown is the value alone: on
    // the key of "cHabitat = 9414", the 9414 is marked.
    if (spot.offset >= from && spot.offset <= to) {
      // The id's name goes above the explanations, and its range takes the place of the finding's.
      parts.insert(parts.begin(), describeId(kind, numberOf(reading.value)));
      shown = Range{places.positionOf(lineStart + reading.valueStart), places.positionOf(to)};
    }
  }
  if (parts.empty()) return nullptr;
  std::string value;
  for (const std::string& part : parts) {
    if (!value.empty()) value += markdown ? "\n\n---\n\n" : "\n\n";
    value += part;
  }
  json hover = {{"contents", {{"kind", markdown ? "markdown" : "plaintext"}, {"value", value}}}};
  if (shown) hover["range"] = toJson(*shown);
  return hover;
}

json completionAt(const OpenDocument& document, Position place, PositionEncoding positions) {
  const ReadText read = readTextOf(document, positions);
  const DiskPlaces& places = *read.places;
  const Spot spot = spotOf(places, place);
  const std::size_t lineStart = places.lineStart(spot.line);
  const std::string_view before = read.disk.substr(lineStart, spot.column);
  std::string section;
  LineReading reading;
  const bool found = readingAt(read.checked, spot, reading, &section);
  // The cursor stands before a key or on a line with no reading. Settings are inserted there if
  // only blanks precede it; inside a comment such as "; ra" nothing is offered.
  if (!found || spot.column <= reading.pieceStart + reading.keyStart) {
    if (!onlyBlanks(before.substr(found ? reading.pieceStart : 0))) return completionList(json::array(), false);
    return settingItems(places, spot.offset, spot.offset, false, section);
  }
  const std::size_t pieceStart = lineStart + reading.pieceStart;
  const std::string_view key = keyOf(read.checked, places, reading);
  // The end of the key counts as in it: in "cFam" with the cursor at column 4, keyEnd is 4 and the
  // whole key is replaced.
  const bool inKey = spot.column <= reading.pieceStart + reading.keyEnd;
  if (inKey && reading.role == LineRole::Header) {
    return sectionItems(places, pieceStart + reading.keyStart, pieceStart + reading.keyEnd);
  }
  if (inKey) {
    return settingItems(places, pieceStart + reading.keyStart, pieceStart + reading.keyEnd, reading.hasEquals, section);
  }
  IdKind kind;
  if (!namedIdKind(reading, key, kind) || spot.column < reading.pieceStart + reading.valueStart) {
    return completionList(json::array(), false);
  }
  // Only what stands before the cursor is searched for, but the whole value is replaced. In
  // "cHabitat = 9414" with the cursor at column 13, "94" is searched for and columns 11 to 15 are
  // replaced. A cursor beyond the value extends the range to itself.
  const std::size_t from = pieceStart + reading.valueStart;
  const std::size_t to = std::max(spot.offset, pieceStart + std::max(reading.end, reading.valueEnd));
  return idItems(places, kind, read.disk.substr(from, spot.offset - from), from, to, read.encoding);
}

json documentSymbols(const OpenDocument& document) {
  json symbols = json::array();
  const DocumentCheck* check = document.last.get();
  if (check == nullptr || !check->checked) return symbols;
  const DiskPlaces& places = *check->places;
  const std::string_view bytes = check->checkedBytes();
  struct Header {
    std::string name;
    std::size_t start, keyEnd, lineStart;
  };
  // Gathered first, because a section ends where the line of the next header starts. The names are
  // copied, as a reading's key does not outlive it.
  std::vector<Header> headers;
  LineRoles roles(bytes);
  LineReading reading;
  while (roles.next(reading)) {
    if (reading.role != LineRole::Header) continue;
    const std::size_t start = places.lineStart(reading.line) + reading.pieceStart;
    headers.push_back({toUtf8(reading.key, check->form.encoding), start + reading.keyStart, start + reading.keyEnd,
                       places.lineStart(reading.line)});
  }
  for (std::size_t i = 0; i < headers.size(); ++i) {
    const std::size_t end = i + 1 < headers.size() ? headers[i + 1].lineStart : check->disk.size();
    // Two headers can be read from pieces of one long line, and the next lineStart then lies
    // before this header. The larger end keeps the selection inside the range, as the protocol
    // demands.
    const Range range{places.positionOf(headers[i].start), places.positionOf(std::max(end, headers[i].keyEnd))};
    const Range selection{places.positionOf(headers[i].start), places.positionOf(headers[i].keyEnd)};
    symbols.push_back({{"name", headers[i].name},
                       {"kind", kSymbolNamespace},
                       {"range", toJson(range)},
                       {"selectionRange", toJson(selection)}});
  }
  return symbols;
}

json codeActions(const OpenDocument& document, const Range& range) {
  json actions = json::array();
  const DocumentCheck* check = document.last.get();
  if (check == nullptr || !check->checked) return actions;
  for (std::size_t i = 0; i < check->findings.findings.size(); ++i) {
    const FileFinding& finding = check->findings.findings[i];
    if (finding.fixes.empty()) continue;
    // There is a first range for each finding, since one about no line gets the start of the file.
    const Range& at = check->ranges[i].front();
    // The last test is for a request wholly inside the finding: a bare cursor at character 5 of a
    // finding from 2 to 17 holds neither of its ends.
    if (!range.contains(at.start) && !range.contains(at.end) && !at.contains(range.start)) continue;
    // The diagnostic is kept as text, so it is parsed again here, only for findings that have a
    // fix and meet the range.
    for (json& action :
         quickFixes(finding, json::parse(check->diagnostics[i]), document.uri, *check->places, check->form.encoding)) {
      actions.push_back(std::move(action));
    }
  }
  return actions;
}
