// Shelters and other liked items: not scored, only compared or listed.
#pragma once

#include <cstdint>

#include "base/check_record.h"
#include "exhibit/catalog.h"

// The shelter with the highest raw liking becomes the preferred one; the
// first of equals stays.
void tallyShelter(CheckRecord& record, const CatalogEntry& entry, std::int32_t value);

// Lists the item among the other liked items, as long as it fits.
void tallyOtherItem(CheckRecord& record, const CatalogEntry& entry);
