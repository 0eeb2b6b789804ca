// What the page's script calls in the checker module (see page_check.cpp).
//
// The script reads these structs as 32-bit words at the offsets pinned
// below, so a change of layout breaks the build rather than the page.
#pragma once

#include <cstddef>
#include <cstdint>

// One finding: an error or warning of the report, or a note.
struct PageFinding {
  std::int32_t kind = 0;          // the finding's id as a number, an index into pageCatalogue()
  std::uint32_t reportStart = 0;  // its bytes in the report, newline included; 0, 0 for a note
  std::uint32_t reportEnd = 0;
  std::uint32_t firstLine = 0;  // its lines are lines[firstLine, firstLine + lineCount)
  std::uint32_t lineCount = 0;
  std::uint32_t messageStart = 0;  // its message in texts, in the file's own bytes
  std::uint32_t messageSize = 0;
  std::uint32_t suggestionStart = 0;  // a note's suggestion in texts; size 0 for none
  std::uint32_t suggestionSize = 0;
  std::uint32_t firstFix = 0;  // its fixes are fixes[firstFix, firstFix + fixCount)
  std::uint32_t fixCount = 0;
  std::uint32_t lineTotal = 0;  // all its lines, of which lines holds the first kPageLinesOfAFinding
};
inline constexpr std::size_t kPageFindingWords = 12;
static_assert(sizeof(PageFinding) == kPageFindingWords * 4);
static_assert(offsetof(PageFinding, lineCount) == 4 * 4 && offsetof(PageFinding, suggestionSize) == 8 * 4 &&
              offsetof(PageFinding, fixCount) == 10 * 4 && offsetof(PageFinding, lineTotal) == 11 * 4);

// One fix the checker offers for a finding (FixOffer in findings/check_sink.h).
struct PageFix {
  std::uint32_t labelStart = 0;  // what it does, in texts, in the file's own bytes
  std::uint32_t labelSize = 0;
  std::int32_t choice = 0;      // 1 for one of alternatives, which only a person picks
  std::uint32_t firstEdit = 0;  // its edits are edits[firstEdit, firstEdit + editCount)
  std::uint32_t editCount = 0;
};
inline constexpr std::size_t kPageFixWords = 5;
static_assert(sizeof(PageFix) == kPageFixWords * 4 && offsetof(PageFix, editCount) == 4 * 4);

// One edit of a fix (FixEdit): on line, the bytes [start, end) of the line
// as the file holds it, its ending included, replaced by the text. With it
// the line's bytes as checked, by which the page tells whether the line has
// changed since and where the edit falls in the line's text.
struct PageEdit {
  std::int32_t line = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint32_t textStart = 0;  // the new bytes in texts
  std::uint32_t textSize = 0;
  std::uint32_t lineStart = 0;  // the line's bytes, its ending included, in texts
  std::uint32_t lineSize = 0;
};
inline constexpr std::size_t kPageEditWords = 7;
static_assert(sizeof(PageEdit) == kPageEditWords * 4 && offsetof(PageEdit, lineSize) == 6 * 4);

struct PageResult {
  std::uint32_t reportLines = 0;    // the report's lines; its bytes come from pageReportLines
  std::int32_t reportUtf8 = 0;      // 1 when the whole report is valid UTF-8
  PageFinding* findings = nullptr;  // errors and warnings in report order, then the notes
  std::uint32_t findingCount = 0;   // at most kPageListedFindings
  std::int32_t* lines = nullptr;    // line numbers from 1, ascending within a finding
  std::uint32_t lineCount = 0;
  char* texts = nullptr;  // the findings' messages and suggestions, the fixes' labels and edits
  std::uint32_t textsSize = 0;
  // Every finding of the check, listed or not, by severity.
  std::uint32_t errors = 0;
  std::uint32_t warnings = 0;
  std::uint32_t notes = 0;
  // The listed findings' fixes, a finding's one after another, at most
  // kPageFixesOfAFinding of each.
  PageFix* fixes = nullptr;
  std::uint32_t fixCount = 0;
  PageEdit* edits = nullptr;
  std::uint32_t editCount = 0;
};
inline constexpr std::size_t kPageResultWords = 15;
static_assert(sizeof(PageResult) == kPageResultWords * 4, "the page is 32-bit WebAssembly");
static_assert(offsetof(PageResult, findingCount) == 3 * 4 && offsetof(PageResult, errors) == 8 * 4 &&
              offsetof(PageResult, notes) == 10 * 4 && offsetof(PageResult, fixCount) == 12 * 4 &&
              offsetof(PageResult, editCount) == 14 * 4);

// The findings the page lists, with their lines and explanations; a file
// with more (one whose every line draws a warning) has the rest counted.
// Each listed finding takes some 150 bytes in the module and more as the
// script's object: this many keep the tab well under its memory.
inline constexpr std::uint32_t kPageListedFindings = 200000;

// The lines and the fixes the page keeps of one finding. A file of a
// million [] headers draws one finding about each header line, with a fix
// for each: more than the module's memory holds, and more than anyone
// steps or looks through.
inline constexpr std::uint32_t kPageLinesOfAFinding = 1000;
inline constexpr std::uint32_t kPageFixesOfAFinding = 100;

// Lines [from, to) of the last report: size bytes at bytes, which are the
// report's from byte startLow + 2^32 startHigh. Valid until the next call.
struct PageSlice {
  std::uint32_t startLow = 0;
  std::uint32_t startHigh = 0;
  char* bytes = nullptr;
  std::uint32_t size = 0;
};
static_assert(sizeof(PageSlice) == 4 * 4 && offsetof(PageSlice, size) == 3 * 4);

// Checks animalSize bytes at animal, with the description when
// hasDescription is non-zero (an empty description is still one).
extern "C" PageResult* pageCheck(const char* animal, std::uint32_t animalSize, const char* description,
                                 std::uint32_t descriptionSize, int hasDescription);

extern "C" const PageSlice* pageReportLines(std::uint32_t from, std::uint32_t to);

// Every finding kind, in id order, with its explanation, as JSON text:
// [{"code", "severity", "title", "meaning", "why", "fix", "before", "after",
// "atLine"}], atLine true for a kind printed at the line that draws it.
extern "C" const char* pageCatalogue();

// The names the checker's catalogue gives ids, as JSON text, for the page
// to show beside the lines that hold them: {"terrains": [name by index],
// "objects": [[id, name, category, habitat id or 0], ...]} in id order.
extern "C" const char* pageCatalogNames();

// The ids on the lines of size bytes at bytes that the page names beside
// them, as the second reading reads the lines (passes/line_roles.h):
// (line, kind, id) in 32-bit words, for the first id on each line that
// holds one. Kinds: kPageObjectId, the first line of a [cSuitableObjects]
// pair or cPrefIconID; kPageTerrainId, the first line of a
// [cCompatibleTerrain] pair; kPageHabitatId, cHabitat. Valid until the
// next call.
struct PageIdLines {
  const std::int32_t* words = nullptr;
  std::uint32_t count = 0;  // the triples
};
static_assert(sizeof(PageIdLines) == 2 * 4);
inline constexpr std::int32_t kPageObjectId = 1;
inline constexpr std::int32_t kPageTerrainId = 2;
inline constexpr std::int32_t kPageHabitatId = 3;
extern "C" const PageIdLines* pageIdLines(const char* bytes, std::uint32_t size);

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
  std::int32_t animals = 0;
  std::int32_t squares = 0;
  std::int32_t terrainLiked = 0;
  std::uint32_t terrainCount = 0;
  const PageTerrain* terrains = nullptr;  // the most liked first
  std::int32_t plantForm = 0;             // 0 none, 1 squares filled with 4 plants, 2 plants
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
