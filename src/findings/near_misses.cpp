#include "findings/near_misses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "base/characters.h"
#include "base/fixed_text.h"
#include "base/line_reader.h"
#include "findings/fixes.h"

namespace {

// Names longer than this are never near a known name.
constexpr std::size_t kLongestName = 40;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The distinct bytes of a text, a bit each.
struct CharacterSet {
  std::array<std::uint64_t, 4> bits{};
  void add(char c) {
    const auto byte = static_cast<unsigned char>(c);
    bits[byte >> 6] |= std::uint64_t{1} << (byte & 63);
  }
  // How many of these the other set lacks.
  std::size_t countMissingFrom(const CharacterSet& other) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < bits.size(); ++i)
      count += static_cast<std::size_t>(std::popcount(bits[i] & ~other.bits[i]));
    return count;
  }
};

// A name as edits are counted on it: lowered once, with the set of its
// characters, rather than at each cell of each comparison.
struct ComparableName {
  std::array<char, kLongestName> text;
  std::size_t size = 0;
  CharacterSet characters;
  bool tooLong = false;

  ComparableName() = default;
  explicit ComparableName(std::string_view name) : size(name.size()), tooLong(name.size() > kLongestName) {
    if (tooLong) return;
    for (std::size_t i = 0; i < size; ++i) characters.add(text[i] = lower(name[i]));
  }
};

// The edits (insertions, deletions, substitutions, swaps of neighbours)
// that make a into b, or limit + 1 when they are more than limit.
std::size_t distanceWithin(const ComparableName& a, const ComparableName& b, std::size_t limit) {
  const std::size_t tooFar = limit + 1;
  if (a.tooLong || b.tooLong) return tooFar;
  const std::size_t sizeGap = a.size > b.size ? a.size - b.size : b.size - a.size;
  if (sizeGap > limit) return tooFar;
  // Each character of one that the other lacks needs an edit of its own to
  // make or unmake it (a swap makes none), so most unknown keys are far
  // from a known name before any table is worked out.
  if (a.characters.countMissingFrom(b.characters) > limit || b.characters.countMissingFrom(a.characters) > limit) {
    return tooFar;
  }
  // Three rows of the distance table: two back, one back, this one. Only
  // the band of cells within limit of the diagonal is worked out, and the
  // cell just outside it on each side counts as too far: the whole table
  // made a file of a million unknown keys take four times as long.
  std::array<std::array<std::size_t, kLongestName + 1>, 3> rows;
  for (std::size_t j = 0; j <= b.size; ++j) rows[1][j] = j;
  for (std::size_t i = 1; i <= a.size; ++i) {
    auto& row = rows[(i + 1) % 3];
    auto& previous = rows[i % 3];
    const auto& twoBack = rows[(i + 2) % 3];
    const std::size_t low = i > limit ? i - limit : 1;
    const std::size_t high = std::min(b.size, i + limit);
    row[low - 1] = low == 1 ? i : tooFar;
    if (high > i - 1 + limit) previous[high] = tooFar;
    std::size_t rowMin = low == 1 ? i : tooFar;
    for (std::size_t j = low; j <= high; ++j) {
      const std::size_t cost = a.text[i - 1] == b.text[j - 1] ? 0 : 1;
      std::size_t d = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + cost});
      if (i > 1 && j > 1 && a.text[i - 1] == b.text[j - 2] && a.text[i - 2] == b.text[j - 1]) {
        d = std::min(d, twoBack[j - 2] + 1);
      }
      row[j] = d;
      rowMin = std::min(rowMin, d);
    }
    if (rowMin > limit) return tooFar;
  }
  return std::min(rows[(a.size + 1) % 3][b.size], tooFar);
}

// How far a name may be from a known one and still be taken for it: short
// names differ from other words in one letter too easily.
std::size_t allowedEdits(std::string_view known) {
  if (known.size() >= 8) return 2;
  if (known.size() >= 5) return 1;
  return 0;
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Whether k is just after the leading 'c' that the names of the checker's
// settings and list sections carry: cFamily, [cSuitableObjects].
bool followsMark(std::string_view name, std::size_t k) {
  const std::size_t mark = !name.empty() && name.front() == '[' ? 1 : 0;
  return k == mark + 1 && k < name.size() && lower(name[mark]) == 'c';
}

// Whether a word of name begins at k, as the words of the names the checker
// reads begin: a capital after a small letter or a digit, and beside '[',
// ']', '_' and '/'. A name written without capitals also begins one after
// its leading 'c'.
bool startsWord(std::string_view name, std::size_t k) {
  if (k == 0) return true;
  if (k >= name.size()) return false;
  const char before = name[k - 1];
  const char at = name[k];
  if (before == '[' || before == '_' || before == '/' || at == '_' || at == '/' || at == ']') return true;
  return (isUpper(at) && (isLower(before) || isDigit(before))) || followsMark(name, k);
}

// The prefixes that turn a word into its opposite: Incompatible, Unsuitable.
constexpr std::string_view kNegations[] = {"in", "un", "non", "dis", "not"};

// Whether a becomes b by taking a negating prefix off one of its words: a
// rename would then turn a list of disliked animals into liked ones.
bool dropsNegationTo(std::string_view a, std::string_view b) {
  for (std::size_t p = 0; p < a.size(); ++p) {
    if (!startsWord(a, p)) continue;
    for (std::string_view negation : kNegations) {
      if (a.size() - p < negation.size() || !sameIgnoringCase(sliceOf(a, p, negation.size()), negation)) continue;
      if (a.size() - negation.size() != b.size()) continue;
      if (sameIgnoringCase(sliceOf(a, 0, p), sliceOf(b, 0, p)) &&
          sameIgnoringCase(sliceOf(a, p + negation.size()), sliceOf(b, p))) {
        return true;
      }
    }
  }
  return false;
}

// The inside of a header's brackets, or the name itself.
std::string_view bareName(std::string_view name) {
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return sliceOf(name, 1, name.size() - 2);
  return name;
}

// A known name with a word or a number of its own after it, such as
// water_idle2 or cHabitatId, is a name of that family, not a slip.
bool extendsName(std::string_view name, std::string_view known) {
  name = bareName(name);
  known = bareName(known);
  if (name.size() <= known.size() || !sameIgnoringCase(sliceOf(name, 0, known.size()), known)) return false;
  const char next = name[known.size()];
  return isDigit(next) || isUpper(next) || next == '_';
}

// Two edits make a slip only in two words of the known name, one in each:
// both in one word make another word, as cEatChance is not cDeathChance nor
// water_die water_idle. The leading 'c' is no word of its own: cActivity,
// one edit in it and one in the rest, is not cCaptivity either.
bool editsLieInTwoWords(std::string_view name, std::string_view known) {
  for (std::size_t k = 1; k < known.size(); ++k) {
    if (!startsWord(known, k) || followsMark(known, k)) continue;
    for (std::size_t j = k - 1; j <= k + 1 && j <= name.size(); ++j) {
      if (editDistance(sliceOf(name, 0, j), sliceOf(known, 0, k), 1) <= 1 &&
          editDistance(sliceOf(name, j), sliceOf(known, k), 1) <= 1) {
        return true;
      }
    }
  }
  return false;
}

// Whether name, distance edits from known, is more likely a slip for it than
// a name of its own. A wrong suggestion costs more than none: its one-click
// rename changes what the file means.
bool isLikelySlip(std::string_view name, std::string_view known, std::size_t distance) {
  if (dropsNegationTo(name, known) || dropsNegationTo(known, name)) return false;
  if (extendsName(name, known)) return false;
  return distance < 2 || editsLieInTwoWords(name, known);
}

// Section names whose only near-misses are real sections of their own:
// the language sections ([1031], [1040]) are numbers.
bool isNumberSection(std::string_view header) {
  if (header.size() < 3) return false;
  for (std::size_t i = 1; i + 1 < header.size(); ++i) {
    if (!isDigit(header[i])) return false;
  }
  return true;
}

// The names both passes read: keys and section headers, each once.
struct KnownNames {
  static constexpr std::size_t kCapacity = 64;
  std::array<std::string_view, kCapacity> names{};
  // For each name, worked out once a file: its form for comparing, the
  // edits a near-miss of it may have, and whether it has near-misses at
  // all ("[]" and the language sections have none).
  std::array<ComparableName, kCapacity> comparable{};
  std::array<std::size_t, kCapacity> allowed{};
  std::array<bool, kCapacity> nearable{};
  // A bit for each length a near-miss of some name may have: a file of
  // lines of two bytes was looked over name by name a line at a time.
  std::uint64_t nearLengths = 0;
  std::size_t count = 0;
  // A bit for each length of name held: most lines of a file are pairs,
  // whose "v" no name shares, and a file of 64 MiB of them was read a
  // fifth faster when they are turned away at once.
  std::uint64_t lengths = 0;

  void add(std::string_view name) {
    for (std::size_t i = 0; i < count; ++i) {
      if (names[i] == name) return;
    }
    if (count == kCapacity) return;
    comparable[count] = ComparableName(name);
    const bool header = name.front() == '[';
    nearable[count] = name != "[]" && !isNumberSection(name);
    allowed[count] = allowedEdits(header ? sliceOf(name, 1, name.size() - 2) : name);
    for (std::size_t size = name.size() - std::min(name.size(), allowed[count]); size <= name.size() + allowed[count];
         ++size) {
      if (nearable[count] && size < 64) nearLengths |= std::uint64_t{1} << size;
    }
    names[count++] = name;
    if (name.size() < 64) lengths |= std::uint64_t{1} << name.size();
  }
  // The index of name, or kCapacity.
  std::size_t find(std::string_view name) const {
    if (name.size() < 64 && (lengths >> name.size() & 1) == 0) return kCapacity;
    for (std::size_t i = 0; i < count; ++i) {
      if (names[i] == name) return i;
    }
    return kCapacity;
  }
};

KnownNames knownNames(const NameList& read) {
  KnownNames known;
  for (std::size_t i = 0; i < read.count; ++i) known.add(read.names[i]);
  return known;
}

// Which line of a setting written more than once the checker uses.
enum class RepeatRule : std::uint8_t {
  NotNoted,        // not kept, kept as a flag of its presence, or already warned about
  Last,            // the last line, an empty value included
  FirstWithValue,  // the first line with a value
  LastWithValue,   // the last line with a value
  LastDigitFirst,  // the last line whose value begins with a digit
  AnyNotZero,      // an ability: the first line that is not 0 sets it for good
};

// How the checker reads a setting's value, for the notes about it.
struct SettingRule {
  std::string_view key;
  RepeatRule repeat;
  // Read as a number (atoi), or as an id that looks like one: what it does
  // with a value such as 35% or 5204x.
  bool number;
  NumberUse use = NumberUse::Counted;
};

// Repeats: the report warns about those of cAnimalDensity and
// cNumberAnimalsMin; the range-checked chances, cCaptivity and cHabitatSize
// are checked line by line and kept by none; cName has a line in each
// language section by right; water_idle and cPrefIcon count as written.
constexpr SettingRule kSettingRules[] = {
    {"cAnimalDensity", RepeatRule::NotNoted, true, NumberUse::CountedAndShown},
    {"cNumberAnimalsMin", RepeatRule::NotNoted, true, NumberUse::CountedAndShown},
    {"cNumberAnimalsMax", RepeatRule::Last, true, NumberUse::CountedAndShown},
    {"cBashStrength", RepeatRule::Last, false},
    {"cFamily", RepeatRule::Last, true, NumberUse::FamilyId},
    {"cGenus", RepeatRule::Last, true, NumberUse::ComparedAsText},
    {"cNameID", RepeatRule::Last, true, NumberUse::ComparedAsText},
    {"cPrefIconID", RepeatRule::FirstWithValue, true, NumberUse::ComparedAsText},
    {"cHabitat", RepeatRule::Last, true},
    {"cSwims", RepeatRule::Last, false},
    {"LCID", RepeatRule::Last, false},
    {"Type", RepeatRule::Last, false},
    {"cBuildingUseChance", RepeatRule::NotNoted, true},
    {"cChaseAnimalChance", RepeatRule::NotNoted, true},
    {"cDeathChance", RepeatRule::NotNoted, true},
    {"cDrinkWaterChance", RepeatRule::NotNoted, true},
    {"cEatVegetationChance", RepeatRule::NotNoted, true},
    {"cHabitatPreference", RepeatRule::NotNoted, true},
    {"cSickChance", RepeatRule::NotNoted, true},
    {"cCaptivity", RepeatRule::NotNoted, true},
    {"cElevationPref", RepeatRule::LastWithValue, true},
    {"cRockPref", RepeatRule::LastWithValue, true},
    {"cTreePref", RepeatRule::LastWithValue, true},
    {"cFastRate", RepeatRule::Last, true},
    {"cMediumRate", RepeatRule::Last, true},
    {"cSlowRate", RepeatRule::Last, true},
    {"cOffspring", RepeatRule::Last, true},
    {"cReproductionChance", RepeatRule::Last, true},
    {"cHappyReproduceThreshold", RepeatRule::Last, false},
    {"cKeeperFoodType", RepeatRule::LastDigitFirst, true, NumberUse::KeeperFood},
    {"cClimbsCliffs", RepeatRule::AnyNotZero, false},
    {"cIsClimber", RepeatRule::AnyNotZero, false},
    {"cIsJumper", RepeatRule::AnyNotZero, false},
};

// The rule of key, or null for a name with no notes about its value.
const SettingRule* settingRuleOf(std::string_view key) {
  for (const SettingRule& rule : kSettingRules) {
    if (rule.key == key) return &rule;
  }
  return nullptr;
}

bool isZero(const SettingText& value) { return value.view() == "0"; }

// Whether the line of value counts, by rule, given whether an earlier line did.
bool takesOver(RepeatRule rule, const SettingText& value, bool taken) {
  switch (rule) {
    case RepeatRule::Last:
      return true;
    case RepeatRule::FirstWithValue:
      return !taken && !value.empty();
    case RepeatRule::LastWithValue:
      return !value.empty();
    case RepeatRule::LastDigitFirst:
      return !value.empty() && isDigit(value.view().front());
    case RepeatRule::AnyNotZero:
      return !taken && !isZero(value);
    case RepeatRule::NotNoted:
      break;
  }
  return false;
}

// What the first reading learns of a known name.
struct NameUse {
  // A header that stands in the file, or a setting given a value on some
  // line: a setting left empty does not make a near-miss of it what the
  // modder meant.
  bool present = false;
  // The line whose value the checker uses, 0 for none, and that value.
  std::int32_t usedLine = 0;
  SettingText usedValue;
};

using NameUses = std::array<NameUse, KnownNames::kCapacity>;

// Whether the checker passes over a line's value, which is not empty, for
// the one use holds.
bool isIgnored(RepeatRule rule, const SettingText& value, const NameUse& use) {
  if (rule == RepeatRule::NotNoted || use.usedLine == 0 || value.empty()) return false;
  return rule == RepeatRule::AnyNotZero ? isZero(value) : !(value == use.usedValue);
}

// The rule of each known name, looked up once a file rather than at each
// line.
struct NameRules {
  std::array<const SettingRule*, KnownNames::kCapacity> rules{};

  explicit NameRules(const KnownNames& known) {
    for (std::size_t i = 0; i < known.count; ++i) rules[i] = settingRuleOf(known.names[i]);
  }
  RepeatRule repeat(std::size_t i) const { return rules[i] != nullptr ? rules[i]->repeat : RepeatRule::NotNoted; }
};

// Sections and keys of animal files that the checker does not read but that
// lie near a name it does: they are what the modder meant.
constexpr std::string_view kOtherRealNames[] = {
    "[Characteristics/Strings]",
    "[Characteristics/Integers]",
};

bool isOtherRealName(std::string_view name) {
  for (std::string_view real : kOtherRealNames) {
    if (real == name) return true;
  }
  return false;
}

// The known name nearest to name of the same kind (header or key), if it
// is near enough and not set in the file; kCapacity otherwise.
std::size_t nearestAbsentName(const KnownNames& known, const NameUses& uses, std::string_view name) {
  if (name.size() < 64 && (known.nearLengths >> name.size() & 1) == 0) return KnownNames::kCapacity;
  const bool header = name.front() == '[';
  const ComparableName comparable(name);
  std::size_t best = KnownNames::kCapacity;
  std::size_t bestDistance = 0;
  for (std::size_t i = 0; i < known.count; ++i) {
    if ((known.names[i].front() == '[') != header || !known.nearable[i]) continue;
    const std::size_t limit = known.allowed[i];
    const std::size_t distance = distanceWithin(comparable, known.comparable[i], limit);
    if (distance > limit) continue;
    if (best == KnownNames::kCapacity || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  if (best == KnownNames::kCapacity || uses[best].present) return KnownNames::kCapacity;
  if (!isLikelySlip(name, known.names[best], bestDistance)) return KnownNames::kCapacity;
  return best;
}

// The value as written after '=': up to a blank, ';', a control character
// or the end, however long. A carriage return left in a line shows nothing,
// and the number before it is what was meant.
std::string_view valueWord(const LineTokens& line) {
  if (line.charAfterKey != '=') return {};
  std::size_t start = line.afterKeyPos + 1;
  while (start < line.text.size() && isBlank(line.text[start])) ++start;
  std::size_t end = start;
  while (end < line.text.size() && !isBlank(line.text[end]) && line.text[end] != ';' &&
         static_cast<unsigned char>(line.text[end]) >= 0x20) {
    ++end;
  }
  return sliceOf(line.text, start, end - start);
}

// A number followed by something else: its digits are what the checker reads.
bool hasJunkAfterNumber(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < word.size() && isDigit(word[i])) ++i;
  return i > digits && i < word.size();
}

// The first reading: which known names the file sets, and which of their
// lines the checker uses.
void readUses(std::string_view animal, const KnownNames& known, const NameRules& rules, NameUses& uses) {
  LineReader reader(animal);
  LineTokens line;
  std::string_view text;
  while (reader.readLine(text)) {
    if (!splitKey(line, text)) continue;
    const std::size_t i = known.find(line.keyToken);
    if (i == KnownNames::kCapacity) continue;
    splitValue(line);
    NameUse& use = uses[i];
    if (line.firstKeyChar == '[' || !line.valueToken.empty()) use.present = true;
    if (takesOver(rules.repeat(i), line.valueToken, use.usedLine != 0)) {
      use.usedLine = reader.lineNumber();
      use.usedValue = line.valueToken;
    }
  }
}

// The pair a list section has begun and not finished. A 'v' line that
// the report already warns about, or a 'V' line, shifts the pairs after it;
// the half pair it leaves is that line's doing, and is not noted again.
struct OpenPair {
  bool pending = false;
  std::int32_t line = 0;
  SettingText id;
  bool sectionHasBadPairLine = false;
  bool listSection = false;  // a section the checker reads as a list of pairs
};

bool isListSection(std::string_view header) {
  return header == "[cSuitableObjects]" || header == "[cCompatibleTerrain]" || header == "[cCompatibleAnimals]";
}

// Ends the section, and begins the one of header (empty at the end of the file).
void closeSection(OpenPair& pair, CheckOutput& out, std::string_view header) {
  if (pair.pending && pair.listSection && !pair.sectionHasBadPairLine) {
    out.note(FindingId::HalfPair, pair.line, pair.id.view());
  }
  pair = OpenPair{};
  pair.listSection = isListSection(header);
}

void notePairLine(const LineTokens& line, OpenPair& pair) {
  if (pairLineFault(line) != PairLineFault::None) {
    pair.sectionHasBadPairLine = true;
  } else if (!pair.pending) {
    pair.pending = true;
    pair.line = line.lineNumber;
    pair.id = line.valueToken;
  } else {
    pair.pending = false;
  }
}

void noteNumber(const LineTokens& line, const SettingRule* rule, CheckOutput& out) {
  if (rule == nullptr || !rule->number) return;
  const std::string_view word = valueWord(line);
  if (!hasJunkAfterNumber(word)) return;
  // A food type that does not begin with a digit is passed over whole: the
  // report says so when no other line gives one, and a note of its own when
  // one does.
  if (rule->use == NumberUse::KeeperFood && !isDigit(word.front())) return;
  FixedText<15> number;
  number.appendFormat("%d", numberOf(line.valueToken));
  out.note(FindingId::JunkAfterNumber, line.lineNumber, word, number.view(),
           NoteDetail{static_cast<std::uint8_t>(rule->use)});
  offerCutJunk(out, line, word);
}

// A setting whose value here the checker passes over for another line's.
void noteRepeat(const LineTokens& line, RepeatRule rule, const NameUse& use, CheckOutput& out) {
  if (use.usedLine == line.lineNumber || !isIgnored(rule, line.valueToken, use)) return;
  out.note(FindingId::RepeatedSetting, line.lineNumber, line.keyToken, {}, NoteDetail{0, use.usedLine});
}

// Whether a carriage return stands in text with more after it: a line end
// of an old Mac file, which is no line end to the checker. Returns left at
// the end of a line, as in CR CR LF, end nothing.
bool holdsBareReturn(std::string_view text) {
  for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
    if (at + 1 < text.size() && text[at + 1] != '\r') return true;
  }
  return false;
}

// The beginning of a piece as a note quotes it: its first characters after
// the blanks, cut where no UTF-8 character is split.
FixedText<47> quotedStart(std::string_view text) {
  constexpr std::size_t kQuoted = 40;
  std::size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  text.remove_prefix(start);
  FixedText<47> quoted;
  if (text.size() <= kQuoted) {
    quoted.assign(text);
    return quoted;
  }
  std::size_t end = kQuoted;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  while (end > 0 && isBlank(text[end - 1])) --end;
  quoted.assign(sliceOf(text, 0, end));
  quoted.append("...");
  return quoted;
}

// How the pieces of the current line lie. The checker reads a line longer
// than 199 characters as several lines, and a line broken by carriage
// returns alone as one: such a line draws one note that tells so, and the
// keys of its pieces, which are fragments, draw none of their own.
struct LineShape {
  std::int32_t line = 0;         // the line of the last piece
  std::int32_t pieces = 0;       // the pieces of it read so far
  bool noted = false;            // the line has its note
  bool brokenByReturns = false;  // it holds a carriage return with more after it

  // Takes the next piece, telling the line's note when out is given; true
  // when its key may draw notes.
  bool take(std::int32_t number, std::string_view text, CheckOutput* out) {
    if (number != line) *this = LineShape{number};
    ++pieces;
    if (!brokenByReturns && holdsBareReturn(text)) {
      brokenByReturns = true;
      if (!noted && out != nullptr) out->note(FindingId::CarriageReturnLineEnds, number, {});
      noted = true;
    }
    // The piece from the 200th character tells what the checker makes of
    // the rest; when it reads nothing there, the line needs no note.
    if (pieces == 2 && !noted && keyStartOf(text) != std::string_view::npos) {
      if (out != nullptr) out->note(FindingId::LongLine, number, quotedStart(text).view());
      noted = true;
    }
    return pieces == 1 && !brokenByReturns;
  }
};

// The last name looked up and the known name it is near: a file repeats
// its lines, and one misspelt key on a million lines was looked up a
// million times.
struct LastLookup {
  FixedText<63> name;
  std::size_t nearest = KnownNames::kCapacity;
  bool held = false;
};

// The known name the key of line is likely a misspelling of, or
// kCapacity.
std::size_t nameNearKey(const LineTokens& line, const KnownNames& known, const NameUses& uses, LastLookup& last) {
  const std::string_view key = line.keyToken;
  if (isOtherRealName(key)) return KnownNames::kCapacity;
  if (!last.held || last.name.view() != key) {
    last.nearest = nearestAbsentName(known, uses, key);
    last.held = key.size() <= decltype(last.name)::kMaxLength;
    last.name.assign(key);
  }
  return last.nearest;
}

void noteName(const LineTokens& line, const KnownNames& known, const NameUses& uses, CheckOutput& out,
              LastLookup& last) {
  const std::size_t nearest = nameNearKey(line, known, uses, last);
  if (nearest == KnownNames::kCapacity) return;
  const std::string_view key = line.keyToken;
  const FindingId id = key.front() == '[' ? FindingId::MisspeltSection : FindingId::MisspeltKey;
  out.note(id, line.lineNumber, key, known.names[nearest]);
  offerRename(out, id, line, known.names[nearest]);
}

// A misspelt name is likely why the checker says the name it is near is
// missing: each kind that misses that name is about the misspelt line too.
void tellNameNear(const LineTokens& line, const KnownNames& known, const NameUses& uses, CheckOutput& out,
                  LastLookup& last) {
  const std::size_t nearest = nameNearKey(line, known, uses, last);
  if (nearest == KnownNames::kCapacity) return;
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const FindingKind& kind = allFindingKinds()[i];
    if (kind.missing == known.names[nearest]) out.nameNear(kind.id, line.lineNumber);
  }
}

// A UTF-16 file begins with its byte order mark, FF FE or FE FF.
bool startsUtf16(std::string_view text) {
  return text.size() >= 2 && ((text[0] == '\xff' && text[1] == '\xfe') || (text[0] == '\xfe' && text[1] == '\xff'));
}

// The second reading: the notes, in the order of the file.
void readNotes(std::string_view animal, const KnownNames& known, const NameRules& rules, const NameUses& uses,
               CheckOutput& out) {
  LineReader reader(animal);
  LineTokens line;
  OpenPair pair;
  LastLookup last;
  LineShape shape;
  std::string_view text;
  while (reader.readLine(text)) {
    line.lineNumber = reader.lineNumber();
    line.lineBytes = reader.wholeLineBytes();
    if (line.lineNumber == 1 && text.starts_with("\xef\xbb\xbf")) {
      out.note(FindingId::ByteOrderMark, 1, {});
      line.text = text;
      offerRemoveByteOrderMark(out, line);
    } else if (line.lineNumber == 1 && startsUtf16(text)) {
      // Every other byte is a NUL: nothing after this reads as the modder wrote it.
      out.note(FindingId::Utf16File, 1, {});
      return;
    }
    // The pieces of a line that has a note of its own still change sections
    // and pairs, as they do for the checker, but draw no note.
    const bool keyNotes = shape.take(line.lineNumber, text, &out);
    if (!splitKey(line, text)) continue;
    splitValue(line);
    const std::string_view key = line.keyToken;
    const std::size_t knownAt = known.find(key);
    if (key.front() == '[') {
      closeSection(pair, out, key);
      if (keyNotes && knownAt == KnownNames::kCapacity) noteName(line, known, uses, out, last);
    } else if (key == "v") {
      notePairLine(line, pair);
    } else if (key == "V") {
      pair.sectionHasBadPairLine = true;
      if (keyNotes) {
        out.note(FindingId::UpperCaseV, line.lineNumber, key, "v");
        offerRename(out, FindingId::UpperCaseV, line, "v");
      }
    } else if (keyNotes && knownAt < KnownNames::kCapacity) {
      noteNumber(line, rules.rules[knownAt], out);
      noteRepeat(line, rules.repeat(knownAt), uses[knownAt], out);
    } else if (keyNotes) {
      noteName(line, known, uses, out, last);
    }
  }
  closeSection(pair, out, {});
}

// The reading before the check: the lines whose names a misspelt-key or
// misspelt-section note will be about, told as names near the ones they
// miss, in the order and by the rules of readNotes.
void readNamesNear(std::string_view animal, const KnownNames& known, const NameUses& uses, CheckOutput& out) {
  LineReader reader(animal);
  LineTokens line;
  LastLookup last;
  LineShape shape;
  std::string_view text;
  while (reader.readLine(text)) {
    line.lineNumber = reader.lineNumber();
    if (line.lineNumber == 1 && startsUtf16(text)) return;
    const bool keyNotes = shape.take(line.lineNumber, text, nullptr);
    if (!keyNotes || !splitKey(line, text)) continue;
    splitValue(line);
    const std::string_view key = line.keyToken;
    if (key != "v" && key != "V" && known.find(key) == KnownNames::kCapacity)
      tellNameNear(line, known, uses, out, last);
  }
}

}  // namespace

std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
  return distanceWithin(ComparableName(a), ComparableName(b), limit);
}

void findNearMisses(std::string_view animal, const NameList& read, CheckOutput& out) {
  const KnownNames known = knownNames(read);
  const NameRules rules(known);
  NameUses uses{};
  readUses(animal, known, rules, uses);
  readNotes(animal, known, rules, uses, out);
}

void findNamesNearMissing(std::string_view animal, const NameList& read, CheckOutput& out) {
  const KnownNames known = knownNames(read);
  const NameRules rules(known);
  NameUses uses{};
  readUses(animal, known, rules, uses);
  readNamesNear(animal, known, uses, out);
}
