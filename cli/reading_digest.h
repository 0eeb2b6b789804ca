// A digest of the bytes of one reading of a file, the same however the
// reading was cut into reads, so that two readings can be compared without
// keeping either. It is no defence against a file made to collide: a file
// that is changed on purpose can as well be written wrong to begin with.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

class ReadingDigest {
 public:
  void add(const char* bytes, std::size_t count) {
    if (pendingLength_ > 0) {
      const std::size_t taken = std::min(count, kStripe - pendingLength_);
      std::memcpy(pending_.data() + pendingLength_, bytes, taken);
      pendingLength_ += taken;
      bytes += taken;
      count -= taken;
      if (pendingLength_ < kStripe) return;
      mixStripes(pending_.data(), 1);
      pendingLength_ = 0;
    }
    const std::size_t stripes = count / kStripe;
    mixStripes(bytes, stripes);
    bytes += stripes * kStripe;
    count -= stripes * kStripe;
    std::memcpy(pending_.data(), bytes, count);
    pendingLength_ = count;
  }

  // The digest of the bytes so far, and of how many there were.
  std::uint64_t value() const {
    std::uint64_t state = (length_ + pendingLength_) * kPrime1;
    for (const std::uint64_t lane : lanes_) state = rotate(state ^ lane, 27) * kPrime2;
    std::array<char, kStripe> tail{};
    std::memcpy(tail.data(), pending_.data(), pendingLength_);
    for (std::size_t at = 0; at < kStripe; at += sizeof(std::uint64_t)) {
      state = rotate(state ^ wordAt(tail.data() + at), 27) * kPrime1;
    }
    return state ^ state >> 29;
  }

 private:
  // Four words at a time, one to each lane, so that the multiplications do
  // not wait on one another, and one multiplication a word: the checker
  // reads large files at several hundred MB a second, and a digest one
  // word at a time would add a tenth to that.
  static constexpr std::size_t kLanes = 4;
  static constexpr std::size_t kStripe = kLanes * sizeof(std::uint64_t);
  static constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87u;
  static constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4fu;

  static std::uint64_t rotate(std::uint64_t word, int by) { return word << by | word >> (64 - by); }

  // Memory order, the same for whole stripes and for the pending bytes.
  static std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }

  // The lanes are kept in a copy of their own meanwhile: the bytes could be
  // anywhere, lanes_ too, so each would otherwise be stored every stripe.
  void mixStripes(const char* bytes, std::size_t stripes) {
    std::array<std::uint64_t, kLanes> lanes = lanes_;
    for (std::size_t i = 0; i < stripes; ++i, bytes += kStripe) {
      for (std::size_t lane = 0; lane < kLanes; ++lane) {
        lanes[lane] = rotate(lanes[lane] + wordAt(bytes + lane * sizeof(std::uint64_t)), 31) * kPrime1;
      }
    }
    lanes_ = lanes;
    length_ += stripes * kStripe;
  }

  std::array<std::uint64_t, kLanes> lanes_ = {1, 2, 3, 4};
  std::uint64_t length_ = 0;                // the bytes mixed in, in whole stripes
  std::array<char, kStripe> pending_ = {};  // bytes that do not fill a stripe, waiting for the next read
  std::size_t pendingLength_ = 0;
};
