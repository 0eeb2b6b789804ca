// The page's way into the core: one whole check of two files held in memory.
//
// The script copies the animal file and the description into buffers it
// allocates in the module, calls pageCheck, and reads the report and its
// line marks from the PageResult it gets back. Both stay valid until the
// next check, which frees them. The record is a static: it is a few
// kilobytes, too much for the module's small stack.
#include "page_check.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/check_record.h"
#include "check/run_sequence.h"
#include "report/exhibit_plan.h"

namespace {

CheckRecord record;
PageResult result;

// A stream that reads exactly size bytes from data. Some C libraries refuse
// a memory stream of size 0; an empty file must still be checked, and a
// stream opened for update on one spare byte starts out empty.
std::FILE* openBytes(const char* data, std::uint32_t size) {
  if (size > 0) return fmemopen(const_cast<char*>(data), size, "r");
  std::FILE* empty = fmemopen(nullptr, 0, "r");
  if (empty != nullptr) return empty;
  static char spare[1];
  return fmemopen(spare, sizeof spare, "w+");
}

void releaseResult() {
  std::free(result.report);
  std::free(result.marks);
  result = PageResult{};
}

}  // namespace

extern "C" PageResult* pageCheck(const char* animal, std::uint32_t animalSize, const char* description,
                                 std::uint32_t descriptionSize, int hasDescription) {
  releaseResult();
  std::FILE* animalFile = openBytes(animal, animalSize);
  std::FILE* descriptionFile = hasDescription != 0 ? openBytes(description, descriptionSize) : nullptr;
  char* report = nullptr;
  std::size_t reportSize = 0;
  char* marks = nullptr;
  std::size_t marksSize = 0;
  std::FILE* out = open_memstream(&report, &reportSize);
  std::FILE* lineMarks = open_memstream(&marks, &marksSize);
  if (animalFile == nullptr || out == nullptr || lineMarks == nullptr ||
      (hasDescription != 0 && descriptionFile == nullptr)) {
    result.failed = 1;
  } else {
    // Each check starts from a fresh record, as the command line's does.
    std::destroy_at(&record);
    std::construct_at(&record);
    record.run.lineMarks = lineMarks;
    result.failed = runCheck(record, animalFile, descriptionFile, out) ? 0 : 1;
  }
  // Closing the memory streams fixes their final buffers and sizes.
  if (out != nullptr) std::fclose(out);
  if (lineMarks != nullptr) std::fclose(lineMarks);
  if (animalFile != nullptr) std::fclose(animalFile);
  if (descriptionFile != nullptr) std::fclose(descriptionFile);
  result.report = report;
  result.reportSize = static_cast<std::uint32_t>(reportSize);
  result.marks = marks;
  result.marksSize = static_cast<std::uint32_t>(marksSize);
  return &result;
}

// ---- The exhibit the summary describes, for the page's picture of it ----

namespace {

// The script reads PageExhibit and PageTerrain as 32-bit words at these
// indexes (src/checker.js names them again); a field moved here must move
// there too, and these tell when one has.
constexpr std::size_t kWord = 4;
static_assert(sizeof(void*) == kWord, "the page's module is 32-bit WebAssembly");
static_assert(sizeof(PageText) == 2 * kWord && offsetof(PageText, size) == 1 * kWord);
static_assert(sizeof(PageTerrain) == 3 * kWord && offsetof(PageTerrain, name) == 1 * kWord);
static_assert(offsetof(PageExhibit, summaryPrinted) == 0 * kWord);
static_assert(offsetof(PageExhibit, animals) == 1 * kWord);
static_assert(offsetof(PageExhibit, squares) == 2 * kWord);
static_assert(offsetof(PageExhibit, terrainLiked) == 3 * kWord);
static_assert(offsetof(PageExhibit, terrainCount) == 4 * kWord);
static_assert(offsetof(PageExhibit, terrains) == 5 * kWord);
static_assert(offsetof(PageExhibit, plantForm) == 6 * kWord);
static_assert(offsetof(PageExhibit, plantCount) == 7 * kWord);
static_assert(offsetof(PageExhibit, plantName) == 8 * kWord);
static_assert(offsetof(PageExhibit, rockForm) == 10 * kWord);
static_assert(offsetof(PageExhibit, rockCount) == 11 * kWord);
static_assert(offsetof(PageExhibit, rockFootprint) == 12 * kWord);
static_assert(offsetof(PageExhibit, rockName) == 13 * kWord);
static_assert(offsetof(PageExhibit, smallRockCount) == 15 * kWord);
static_assert(offsetof(PageExhibit, smallRockName) == 16 * kWord);
static_assert(offsetof(PageExhibit, elevationShown) == 18 * kWord);
static_assert(offsetof(PageExhibit, elevatedSquares) == 19 * kWord);
static_assert(sizeof(PageExhibit) == 20 * kWord);
// The forms as the script numbers them.
static_assert(static_cast<int>(PlantForm::FilledSquares) == 1 && static_cast<int>(PlantForm::Plants) == 2);
static_assert(static_cast<int>(RockForm::OneKind) == 1 && static_cast<int>(RockForm::LargeAndSmall) == 2);

PageExhibit exhibit;
std::array<PageTerrain, kMaxPlannedTerrains> exhibitTerrains;

PageText pageText(std::string_view name) { return {name.data(), static_cast<std::uint32_t>(name.size())}; }

}  // namespace

extern "C" const PageExhibit* pageExhibit() {
  // The plan's names point into the record, which stays until the next check.
  const ExhibitPlan plan = computeExhibitPlan(record);
  for (std::size_t i = 0; i < plan.terrainCount; ++i) {
    exhibitTerrains[i] = {plan.terrains[i].squares, pageText(plan.terrains[i].name)};
  }
  exhibit = PageExhibit{
      .summaryPrinted = result.report != nullptr && result.failed == 0 ? 1 : 0,
      .animals = plan.animals,
      .squares = plan.squares,
      .terrainLiked = plan.terrainLiked ? 1 : 0,
      .terrainCount = static_cast<std::uint32_t>(plan.terrainCount),
      .terrains = exhibitTerrains.data(),
      .plantForm = static_cast<std::int32_t>(plan.plants.form),
      .plantCount = plan.plants.count,
      .plantName = pageText(plan.plants.name),
      .rockForm = static_cast<std::int32_t>(plan.rocks.form),
      .rockCount = plan.rocks.count,
      .rockFootprint = plan.rocks.footprint,
      .rockName = pageText(plan.rocks.name),
      .smallRockCount = plan.rocks.smallCount,
      .smallRockName = pageText(plan.rocks.smallName),
      .elevationShown = plan.elevationShown ? 1 : 0,
      .elevatedSquares = plan.elevatedSquares,
  };
  return &exhibit;
}
