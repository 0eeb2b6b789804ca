// The exhibit the summary describes, as numbers rather than sentences.
//
// The summary prints its exhibit lines from this plan and the page draws
// its picture of the exhibit from it, so the picture and the report always
// give the same figures. Names are views into the record or the catalogue:
// a plan holds while the record it was made from is left as it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/check_record.h"

// Room for the most liked terrain and every entry a full composition can
// hold: the shortest entry, "0 ?", takes 3 characters and 2 more for the
// ", " before it.
inline constexpr std::size_t kShortestTerrainEntry = 3;
inline constexpr std::size_t kMaxPlannedTerrains =
    1 + 1 + (ListText::kMaxLength - kShortestTerrainEntry) / (2 + kShortestTerrainEntry);

// One terrain's share of the exhibit.
struct PlannedTerrain {
  std::int32_t squares = 0;  // negative for the most liked one when the others take more than all
  std::string_view name;     // a terrain name or "?"; empty for the first when no terrain is liked
};

// How the plant line reads: no plants; squares each filled with 4 of a
// plant that takes a quarter square; or a number of plants.
enum class PlantForm : std::int32_t { None, FilledSquares, Plants };

struct PlantPlan {
  PlantForm form = PlantForm::None;
  std::int32_t count = 0;  // squares for FilledSquares, plants for Plants
  std::string_view name;
};

// How the rock line reads: no rocks; one kind; or large rocks with small
// ones making up what one more large rock would overshoot.
enum class RockForm : std::int32_t { None, OneKind, LargeAndSmall };

struct RockPlan {
  RockForm form = RockForm::None;
  std::int32_t count = 0;  // rocks of name
  std::string_view name;
  std::int32_t footprint = 0;   // quarter squares one rock of name takes
  std::int32_t smallCount = 0;  // LargeAndSmall only: rocks of smallName, a quarter square each
  std::string_view smallName;
};

struct ExhibitPlan {
  std::int32_t animals = 0;
  std::int32_t squares = 0;
  // False when no terrain pair was counted: the terrain line then holds the
  // count and a blank alone.
  bool terrainLiked = false;
  // The terrain line's entries in its order, the most liked one first with
  // the squares the others leave; terrainCount of them are used.
  std::array<PlannedTerrain, kMaxPlannedTerrains> terrains{};
  std::size_t terrainCount = 0;
  PlantPlan plants;
  RockPlan rocks;
  bool elevationShown = false;  // false when the elevation preference is 0: no elevation line
  std::int32_t elevatedSquares = 0;
};

// The plan of the exhibit from what the passes left in the record.
ExhibitPlan computeExhibitPlan(const CheckRecord& record);
