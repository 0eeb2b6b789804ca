// The word for each category of the catalogue, as the front ends show an
// object beside its name ("Maple Tree (foliage)").
#pragma once

#include <string_view>

#include "exhibit/catalog.h"

constexpr std::string_view categoryName(ObjectCategory category) {
  switch (category) {
    case ObjectCategory::Foliage:
      return "foliage";
    case ObjectCategory::Rock:
      return "rock";
    case ObjectCategory::Shelter:
      return "shelter";
    case ObjectCategory::OtherItem:
      break;
  }
  return "other";
}
