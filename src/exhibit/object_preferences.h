// Scoring the liked objects: foliage and rocks, and the hand-over of
// shelters and other items.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/check_record.h"
#include "base/fixed_text.h"
#include "exhibit/catalog.h"

// (value + habitat bonus) * 100 / footprint, wrapped to 32 bits. The bonus is
// the animal's value for the entry's habitat, 0 when the entry has none.
std::int32_t objectScore(const CatalogEntry& entry, std::int32_t value,
                         const std::array<std::int32_t, kHabitatCount>& habitatValues);

// Adds name to a list joined by ", ". The first name always goes in; later
// ones only while the list stays within its capacity, so a long name can be
// refused and a later short one still fit.
template <std::size_t Capacity>
void appendListName(FixedText<Capacity>& list, std::string_view name) {
  if (list.empty()) {
    list.assign(name);
  } else if (list.size() + name.size() + 2 <= Capacity) {
    list.append(", ");
    list.append(name);
  }
}

// Counts one pair of [cSuitableObjects] (value above 0). Ids the catalogue
// does not know are ignored.
void tallyObject(CheckRecord& record, std::int32_t id, std::int32_t value);
