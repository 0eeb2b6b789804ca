#include "findings/near_misses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "base/characters.h"
#include "base/fixed_text.h"
#include "base/line_reader.h"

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
    allowed[count] = allowedEdits(header ? name.substr(1, name.size() - 2) : name);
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

using Presence = std::array<bool, KnownNames::kCapacity>;

// The settings the checker reads as numbers (atoi): a value such as 35% is
// read as 35, silently.
constexpr std::string_view kNumberKeys[] = {
    "cAnimalDensity",
    "cFamily",
    "cHabitat",
    "cNumberAnimalsMax",
    "cNumberAnimalsMin",
    "cBuildingUseChance",
    "cChaseAnimalChance",
    "cDeathChance",
    "cDrinkWaterChance",
    "cEatVegetationChance",
    "cElevationPref",
    "cHabitatPreference",
    "cRockPref",
    "cSickChance",
    "cTreePref",
    "cCaptivity",
    "cFastRate",
    "cMediumRate",
    "cSlowRate",
    "cOffspring",
    "cReproductionChance",
    "cKeeperFoodType",
};

bool isNumberKey(std::string_view key) {
  for (std::string_view name : kNumberKeys) {
    if (name == key) return true;
  }
  return false;
}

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
std::size_t nearestAbsentName(const KnownNames& known, const Presence& present, std::string_view name) {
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
  if (best == KnownNames::kCapacity || present[best]) return KnownNames::kCapacity;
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
  return line.text.substr(start, end - start);
}

// A number followed by something else: its digits are what the checker reads.
bool hasJunkAfterNumber(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < word.size() && isDigit(word[i])) ++i;
  return i > digits && i < word.size();
}

// The first reading: which known names the file sets.
void readPresence(std::string_view animal, const KnownNames& known, Presence& present) {
  LineReader reader(animal);
  LineTokens line;
  std::string_view text;
  while (reader.readLine(text)) {
    if (!splitKey(line, text)) continue;
    const std::size_t i = known.find(line.keyToken);
    if (i < KnownNames::kCapacity) present[i] = true;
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

void noteNumber(const LineTokens& line, CheckOutput& out) {
  const std::string_view word = valueWord(line);
  if (!hasJunkAfterNumber(word)) return;
  FixedText<15> number;
  number.appendFormat("%d", numberOf(line.valueToken));
  out.note(FindingId::JunkAfterNumber, line.lineNumber, word, number.view());
}

// What each "There is no ..." finding misses, for the notes that explain it.
struct MissingName {
  FindingId finding;
  std::string_view name;
};

constexpr MissingName kMissingNames[] = {
    {FindingId::MissingBashStrength, "cBashStrength"},
    {FindingId::MissingFamily, "cFamily"},
    {FindingId::SwimsWithoutWaterIdle, "water_idle"},
    {FindingId::SwimsWithoutWaterSection, "[AmbientAnimsWater]"},
    {FindingId::NameIdWithoutLcid, "LCID"},
    {FindingId::MissingAnimalDensity, "cAnimalDensity"},
    {FindingId::MissingMinAnimals, "cNumberAnimalsMin"},
    {FindingId::StringsWithoutPrefIcon, "cPrefIcon"},
    {FindingId::MissingCompatibleAnimals, "[cCompatibleAnimals]"},
    {FindingId::MissingHabitat, "cHabitat"},
    {FindingId::MissingKeeperFood, "cKeeperFoodType"},
    {FindingId::MissingFastRate, "cFastRate"},
    {FindingId::MissingMediumRate, "cMediumRate"},
    {FindingId::MissingSlowRate, "cSlowRate"},
    {FindingId::TerrainSumNot100, "[cCompatibleTerrain]"},
    {FindingId::NoLikedTerrain, "[cCompatibleTerrain]"},
    {FindingId::MissingPrefIconId, "cPrefIconID"},
    {FindingId::PrefIconNotLiked, "[cSuitableObjects]"},
};

// A misspelt name is likely why the checker says the name it is near is
// missing: the finding of that name is about the misspelt line too.
void linkToMissingFinding(CheckOutput& out, std::string_view suggestion, std::int32_t line) {
  for (const MissingName& missing : kMissingNames) {
    if (missing.name == suggestion) out.addLineToLast(missing.finding, line);
  }
}

// The last name looked up and the known name it is near: a file repeats
// its lines, and one misspelt key on a million lines was looked up a
// million times.
struct LastLookup {
  FixedText<63> name;
  std::size_t nearest = KnownNames::kCapacity;
  bool held = false;
};

void noteName(const LineTokens& line, const KnownNames& known, const Presence& present, CheckOutput& out,
              LastLookup& last) {
  const std::string_view key = line.keyToken;
  if (isOtherRealName(key)) return;
  if (!last.held || last.name.view() != key) {
    last.nearest = nearestAbsentName(known, present, key);
    last.held = key.size() <= decltype(last.name)::kMaxLength;
    last.name.assign(key);
  }
  const std::size_t nearest = last.nearest;
  if (nearest == KnownNames::kCapacity) return;
  const FindingId id = key.front() == '[' ? FindingId::MisspeltSection : FindingId::MisspeltKey;
  out.note(id, line.lineNumber, key, known.names[nearest]);
  linkToMissingFinding(out, known.names[nearest], line.lineNumber);
}

// A UTF-16 file begins with its byte order mark, FF FE or FE FF.
bool startsUtf16(std::string_view text) {
  return text.size() >= 2 && ((text[0] == '\xff' && text[1] == '\xfe') || (text[0] == '\xfe' && text[1] == '\xff'));
}

// The second reading: the notes, in the order of the file.
void readNotes(std::string_view animal, const KnownNames& known, const Presence& present, CheckOutput& out) {
  LineReader reader(animal);
  LineTokens line;
  OpenPair pair;
  LastLookup last;
  std::string_view text;
  while (reader.readLine(text)) {
    line.lineNumber = reader.lineNumber();
    line.lineBytes = reader.wholeLineBytes();
    if (line.lineNumber == 1 && text.starts_with("\xef\xbb\xbf")) {
      out.note(FindingId::ByteOrderMark, 1, {});
    } else if (line.lineNumber == 1 && startsUtf16(text)) {
      // Every other byte is a NUL: nothing after this reads as the modder wrote it.
      out.note(FindingId::Utf16File, 1, {});
      return;
    }
    if (!splitKey(line, text)) continue;
    splitValue(line);
    const std::string_view key = line.keyToken;
    if (key.front() == '[') {
      closeSection(pair, out, key);
      if (known.find(key) == KnownNames::kCapacity) noteName(line, known, present, out, last);
    } else if (key == "v") {
      notePairLine(line, pair);
    } else if (key == "V") {
      pair.sectionHasBadPairLine = true;
      out.note(FindingId::UpperCaseV, line.lineNumber, key, "v");
    } else if (known.find(key) < KnownNames::kCapacity) {
      if (isNumberKey(key)) noteNumber(line, out);
    } else {
      noteName(line, known, present, out, last);
    }
  }
  closeSection(pair, out, {});
}

}  // namespace

std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
  return distanceWithin(ComparableName(a), ComparableName(b), limit);
}

void findNearMisses(std::string_view animal, const NameList& read, CheckOutput& out) {
  const KnownNames known = knownNames(read);
  Presence present{};
  readPresence(animal, known, present);
  readNotes(animal, known, present, out);
}
