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
#include <string_view>

#include "base/fixed_text.h"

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
    return sameText(rule.key, key) ? &rule : nullptr;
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
