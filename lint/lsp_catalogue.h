// What the checker's catalogue says about the ids a file names, for hover
// and completion: objects and habitats in [cSuitableObjects] and
// cPrefIconID, terrains in [cCompatibleTerrain], habitats in cHabitat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class IdKind {
  Object,   // an object of the catalogue; 9400 to 9414 are habitats
  Terrain,  // a terrain, numbered from 0
  Habitat,  // a habitat, 9400 to 9414
};

// The id as the file names it, in a line: "7011: Maple Tree, foliage, of
// habitat 9402", or why the catalogue does not know it.
std::string describeId(IdKind kind, std::int32_t id);

// One id to offer where ids of kind are written.
struct IdChoice {
  std::string id;      // the digits to write
  std::string name;    // "Maple Tree"
  std::string detail;  // "foliage", "habitat of Bamboo, ...", "terrain"
};

// The ids of kind whose digits begin with typed, or, when typed is not a
// number, whose name holds it (letters compared without case); all of
// them when nothing is typed. In the catalogue's order.
std::vector<IdChoice> idChoices(IdKind kind, std::string_view typed);
