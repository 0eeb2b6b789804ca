// Finding the rule for a line's key in a table of keys, and passing over
// the lines whose key no table holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/line_reader.h"

// A table of rules found by their key, a whole, case-sensitive text. Both
// passes look up the key of every line they handle; the rules are kept
// grouped by the length of their key, so a look-up compares a key only with
// the two or three of its own length. Rule must have a std::string_view
// member key.
template <typename Rule, std::size_t Count>
class KeyTable {
 public:
  consteval explicit KeyTable(const Rule (&rules)[Count]) {
    std::size_t next = 0;
    for (std::size_t length = 0; length < kLongestKey; ++length) {
      firstOfLength_[length] = next;
      for (const Rule& rule : rules) {
        if (rule.key.size() == length) rules_[next++] = rule;
      }
    }
    firstOfLength_[kLongestKey] = next;
  }

  // Whether every rule found a place: no key is as long as kLongestKey.
  constexpr bool holdsEveryRule() const { return firstOfLength_[kLongestKey] == Count; }

  // The rule whose key equals key, or null when there is none.
  const Rule* find(std::string_view key) const {
    if (key.empty() || key.size() >= kLongestKey) return nullptr;
    // Most keys end in a letter of their own; that test spares most of the
    // comparisons a call to the library's memcmp.
    for (std::size_t i = firstOfLength_[key.size()]; i < firstOfLength_[key.size() + 1]; ++i) {
      if (rules_[i].key.back() == key.back() && rules_[i].key == key) return &rules_[i];
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kLongestKey = 32;
  std::array<Rule, Count> rules_{};
  std::array<std::size_t, kLongestKey + 1> firstOfLength_{};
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
