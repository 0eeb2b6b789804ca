// Finding the rule for a line's key in a table of keys.
//
// Both passes look up the key of every line they handle, so the lookup must
// not walk the table: the keys are spread over a small array of slots by a
// hash that is checked at compile time to give each key a slot of its own.
// A key then costs one hash and one comparison, whether the table knows it
// or not. Keys match as whole, case-sensitive texts, as a walk of the table
// would match them; since no key appears twice, the order of the table does
// not matter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/line_reader.h"

template <typename Rule, std::size_t Count>
class KeyTable {
 public:
  // Rule must have a std::string_view member key; no key may be empty, since
  // a value-initialised Rule, with an empty key, stands in the empty slots.
  consteval explicit KeyTable(const Rule (&rules)[Count]) {
    for (std::size_t i = 0; i < Count; ++i) rules_[i] = rules[i];
    while (!tryToPlace() && seed_ <= kMaxSeed) ++seed_;
  }

  // False when no seed gave every key a slot of its own; each table is
  // checked with a static_assert where it is made.
  constexpr bool placesEveryKey() const { return seed_ <= kMaxSeed; }

  // The rule whose key equals key, or null when there is none. An empty
  // slot leads to a rule with an empty key, which no key token equals, so
  // a known and an unknown key cost the same single comparison.
  const Rule* find(std::string_view key) const {
    if (key.empty()) return nullptr;
    const Rule& rule = rules_[slots_[slotOf(key, seed_)]];
    return sameKey(rule.key, key) ? &rule : nullptr;
  }

 private:
  // At least four slots a key, so that a separating seed comes quickly.
  static constexpr std::size_t slotBitsFor(std::size_t count) {
    std::size_t bits = 1;
    while ((std::size_t{1} << bits) < 4 * count) ++bits;
    return bits;
  }
  static constexpr std::size_t kSlotBits = slotBitsFor(Count);
  static constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;
  // Empty slots hold the index of the rule after the last one.
  static constexpr std::uint8_t kEmpty = Count;
  // Gives up well before the compiler's own evaluation limits.
  static constexpr std::uint32_t kMaxSeed = 10000;
  static_assert(Count < 255, "slots hold a rule's index in one byte");

  // The length and two characters are enough to tell the keys of both
  // passes apart; they go into one word, side by side, and a multiply by an
  // odd number spreads the word over the slots. Looking at every character,
  // or mixing them in turn, would cost more than the comparison that follows.
  static constexpr std::size_t slotOf(std::string_view key, std::uint32_t seed) {
    std::uint32_t word = static_cast<std::uint8_t>(key.size());
    if (!key.empty()) {
      word |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[key.size() / 2])) << 8;
      word |= static_cast<std::uint32_t>(static_cast<unsigned char>(key.back())) << 16;
    }
    return ((word ^ seed) * 0x9e3779b1u) >> (32 - kSlotBits);
  }

  // Whole-text equality, a few bytes at a time: a key as long as the rule
  // in its slot is mostly that rule's own, so the comparison runs to the
  // end, and a loop a character, ending at a different length on every
  // line, cost more than the look-up around it. Overlapping pieces cover
  // every length.
  static bool sameKey(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (piece<std::uint64_t>(a, i) != piece<std::uint64_t>(b, i)) return false;
      }
      return piece<std::uint64_t>(a, n - 8) == piece<std::uint64_t>(b, n - 8);
    }
    if (n >= 4) {
      return piece<std::uint32_t>(a, 0) == piece<std::uint32_t>(b, 0) &&
             piece<std::uint32_t>(a, n - 4) == piece<std::uint32_t>(b, n - 4);
    }
    // One to three characters: the first, the middle and the last cover them.
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
  }

  // The sizeof(Word) bytes of text from at, as one number; only compared
  // for equality, so the byte order does not matter.
  template <typename Word>
  static Word piece(std::string_view text, std::size_t at) {
    Word word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
  }

  consteval bool tryToPlace() {
    slots_.fill(kEmpty);
    for (std::size_t i = 0; i < Count; ++i) {
      if (rules_[i].key.empty()) return false;
      std::uint8_t& slot = slots_[slotOf(rules_[i].key, seed_)];
      if (slot != kEmpty) return false;
      slot = static_cast<std::uint8_t>(i);
    }
    return true;
  }

  std::array<Rule, Count + 1> rules_{};  // the last one has no key
  std::array<std::uint8_t, kSlotCount> slots_{};
  std::uint32_t seed_ = 0;
};

// The pairs of first two characters that can begin one of a set of keys,
// for a pass that reads few keys: many lines can then be passed over before
// the end of their key is looked for, which costs a step a character. A
// one-character key may be followed by any character that ends a key.
class KeyOpenings {
 public:
  template <typename Rule, std::size_t Count>
  constexpr explicit KeyOpenings(const Rule (&rules)[Count]) {
    for (const Rule& rule : rules) add(rule.key);
  }

  constexpr void add(std::string_view key) {
    if (key.size() > 1) {
      set(key[0], key[1]);
      return;
    }
    for (int next = 0; next < 256; ++next) {
      if (line_splitting::hasRole(static_cast<char>(next), line_splitting::kEndsKey)) {
        set(key[0], static_cast<char>(next));
      }
    }
  }

  // Every key that begins with first, whatever follows.
  constexpr void addEveryKeyBeginning(char first) {
    for (int next = 0; next < 256; ++next) set(first, static_cast<char>(next));
  }

  // Whether a key that begins at key may be one of the set; key[1] must be
  // readable, as the NUL after a line's text makes it.
  bool mayBegin(const char* key) const {
    const std::size_t pair = indexOf(key[0], key[1]);
    return ((bits_[pair / 64] >> (pair % 64)) & 1) != 0;
  }

 private:
  static constexpr std::size_t indexOf(char first, char second) {
    return std::size_t{static_cast<unsigned char>(first)} << 8 | static_cast<unsigned char>(second);
  }
  constexpr void set(char first, char second) {
    const std::size_t pair = indexOf(first, second);
    bits_[pair / 64] |= std::uint64_t{1} << (pair % 64);
  }

  std::array<std::uint64_t, 256 * 256 / 64> bits_{};
};
