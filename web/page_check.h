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

// ---- The exhibit the summary describes, for the page's picture of it ----

// A name in the module's memory: size bytes at text, not terminated.
struct PageText {
  const char* text = nullptr;
  std::uint32_t size = 0;
};

// One terrain's share; see PlannedTerrain in report/exhibit_plan.h.
struct PageTerrain {
  std::int32_t squares = 0;
  PageText name;
};

// The last check's exhibit plan (report/exhibit_plan.h) in 32-bit words,
// read by the script in this order: the offsets are pinned in page_check.cpp
// and named again in src/checker.js. Forms and flags are the plan's enums
// and bools as numbers. Valid until the next check.
struct PageExhibit {
  std::int32_t summaryPrinted = 0;  // 0 when the run stopped before the summary
  std::int32_t animals = 0;
  std::int32_t squares = 0;
  std::int32_t terrainLiked = 0;
  std::uint32_t terrainCount = 0;
  const PageTerrain* terrains = nullptr;  // the most liked first
  std::int32_t plantForm = 0;  // 0 none, 1 squares filled with 4 plants, 2 plants
  std::int32_t plantCount = 0;
  PageText plantName;
  std::int32_t rockForm = 0;  // 0 none, 1 one kind, 2 large and small
  std::int32_t rockCount = 0;
  std::int32_t rockFootprint = 0;  // quarter squares one rock takes
  PageText rockName;
  std::int32_t smallRockCount = 0;
  PageText smallRockName;
  std::int32_t elevationShown = 0;
  std::int32_t elevatedSquares = 0;
};

// The exhibit of the last pageCheck, from the record it left.
extern "C" const PageExhibit* pageExhibit();
