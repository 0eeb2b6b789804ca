// What the page's script calls in the checker module (see page_check.cpp).
#pragma once

#include <cstdint>

// Read by the script as five 32-bit words, in this order.
struct PageResult {
  char* report = nullptr;        // the report's bytes, exactly as the command line writes them
  std::uint32_t reportSize = 0;
  char* marks = nullptr;         // "START END LINE\n" for each line of the animal file that printed
  std::uint32_t marksSize = 0;
  std::int32_t failed = 0;       // 1 when a stream could not be opened or a read failed
};

// Checks animalSize bytes at animal, with the description when
// hasDescription is non-zero (an empty description is still one).
extern "C" PageResult* pageCheck(const char* animal, std::uint32_t animalSize, const char* description,
                                 std::uint32_t descriptionSize, int hasDescription);
