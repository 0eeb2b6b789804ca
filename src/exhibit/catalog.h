// The built-in catalogue of terrains and placeable objects.
//
// Animal files name terrains by index and objects by id; the catalogue turns
// those numbers into names and, for objects, into the category that decides
// how a liking is counted. It is fixed data, the same in every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class ObjectCategory { Foliage, Rock, Shelter, OtherItem };

struct CatalogEntry {
  std::int32_t id;
  std::string_view name;  // at most 30 characters; not unique ("Small Rock")
  ObjectCategory category;
  // Foliage and rocks only: the ground taken, in quarter squares (1, 4, 8, 16,
  // 24, 40 or 64); 0 for shelters and other items.
  std::int32_t footprint;
  // Foliage and rocks only: the habitat whose value adds to a liking, or 0 for none.
  std::int32_t habitatId;
};

inline constexpr std::int32_t kNoHabitat = 0;
inline constexpr std::size_t kTerrainCount = 17;
inline constexpr std::size_t kCatalogSize = 209;
inline constexpr std::size_t kMaxObjectNameLength = 30;

// The name of a terrain index 0 to 16; "?" for any other index.
std::string_view terrainName(std::int32_t index);

// The entry with exactly this id, or nullptr when the catalogue has none.
const CatalogEntry* lookupCatalog(std::int32_t id);

// Every entry, in ascending id order.
std::span<const CatalogEntry> catalogEntries();
