#include "exhibit/terrain_allocation.h"

#include <string_view>

#include "base/wrapping_int.h"
#include "exhibit/catalog.h"

namespace {

constexpr std::int32_t kMaxRecordedCount = 32767;
// Room reserved for ", ", a blank and a count of up to five digits.
constexpr std::size_t kEntryOverhead = 8;

void recordTerrain(TerrainTally& terrain, std::int32_t count, std::string_view name) {
  // A count out of this range comes from a wrapped product: it is neither
  // subtracted nor listed.
  if (count < 0 || count > kMaxRecordedCount) return;
  terrain.unallocatedSquares = wrapSub(terrain.unallocatedSquares, count);
  const int nameLength = static_cast<int>(name.size());
  ListText& composition = terrain.terrainComposition;
  if (composition.empty()) {
    composition.appendFormat("%d %.*s", count, nameLength, name.data());
  } else if (composition.size() + name.size() + kEntryOverhead <= ListText::kMaxLength) {
    composition.appendFormat(", %d %.*s", count, nameLength, name.data());
  }
  // Otherwise the squares stay allocated but go unlisted.
}

}  // namespace

std::int32_t squareCount(std::int32_t value, std::int32_t exhibitSquares) {
  return roundPercent(wrapMul(value, exhibitSquares));
}

void tallyTerrain(CheckRecord& record, std::int32_t index, std::int32_t value) {
  TerrainTally& terrain = record.terrain;
  const std::int32_t squares = record.exhibit.exhibitSquares;
  const std::string_view name = terrainName(index);
  terrain.terrainSum = wrapAdd(terrain.terrainSum, value);
  if (value > terrain.bestTerrainValue) {
    if (terrain.bestTerrainValue != 0) {
      // The displaced terrain gets the squares of its own value now.
      recordTerrain(terrain, squareCount(terrain.bestTerrainValue, squares), terrain.bestTerrainName.view());
    }
    terrain.bestTerrainName.assign(name);
    terrain.bestTerrainValue = value;
    return;
  }
  // The first of equal likings stays the best.
  recordTerrain(terrain, squareCount(value, squares), name);
}
