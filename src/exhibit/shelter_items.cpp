/*
 * Keeps a running best shelter and a growing list of other liked items in the check record, one
 * catalogue entry per call.
 */
#include "exhibit/shelter_items.h"

#include "exhibit/object_preferences.h"

void tallyShelter(CheckRecord& record, const CatalogEntry& entry, std::int32_t value) {
  ItemTally& items = record.items;
  if (value <= items.bestShelterValue) return;
  items.preferredShelterName.assign(entry.name);
  items.bestShelterValue = value;
}

void tallyOtherItem(CheckRecord& record, const CatalogEntry& entry) {
  appendListName(record.items.otherItemsList, entry.name);
}
