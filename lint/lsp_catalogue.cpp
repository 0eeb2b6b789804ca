/*
 * Turns an id into a line for hover and typed text into a list for completion, both read from the
 * same catalogue. describeId settles terrains first, because their numbers start at 0 and are a
 * count of their own, then habitats, then objects. idChoices builds the whole list for a kind and
 * strikes out what the typed text does not choose, which keeps the catalogue's order.
 */
#include "lint/lsp_catalogue.h"

#include <algorithm>
#include <cctype>

#include "base/check_record.h"
#include "exhibit/catalog.h"
#include "exhibit/category_names.h"

namespace {

// A habitat has no name of its own: it is told by what grows in it.
constexpr std::size_t kPlantsNamed = 2;

bool isHabitat(std::int32_t id) { return id >= kFirstHabitatId && id <= kLastHabitatId; }

std::vector<const CatalogEntry*> entriesOfHabitat(std::int32_t habitat) {
  std::vector<const CatalogEntry*> of;
  for (const CatalogEntry& entry : catalogEntries()) {
    if (entry.habitatId == habitat) of.push_back(&entry);
  }
  return of;
}

// "habitat of Bamboo, Sage Bush and 12 more".
std::string habitatWords(std::int32_t habitat) {
  const std::vector<const CatalogEntry*> of = entriesOfHabitat(habitat);
  if (of.empty()) return "habitat; no plant or rock of the catalogue is of it";
  std::string words = "habitat of ";
  // A habitat with one entry gives just that name and no tail; one with 14 gives two names and
  // "and 12 more".
  const std::size_t named = std::min(of.size(), kPlantsNamed);
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) words += ", ";
    words += of[i]->name;
  }
  if (of.size() > named) words += " and " + std::to_string(of.size() - named) + " more";
  return words;
}

std::string objectWords(const CatalogEntry& entry) {
  std::string words(entry.name);
  words += ", ";
  words += categoryName(entry.category);
  if (entry.habitatId != kNoHabitat) words += ", of habitat " + std::to_string(entry.habitatId);
  return words;
}

bool holdsWithoutCase(std::string_view text, std::string_view part) {
  // tolower is undefined for negative values, and a char above 0x7F may be negative, hence the
  // step through unsigned char.
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool isNumber(std::string_view typed) {
  // all_of holds for an empty text, so emptiness is ruled out first.
  return !typed.empty() && std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool chosen(const IdChoice& choice, std::string_view typed) {
  if (typed.empty()) return true;
  // Digits are held against the start of the id and never against the words: "941" leaves 9410 to
  // 9414 of the habitats.
  if (isNumber(typed)) return choice.id.starts_with(typed);
  // The detail counts too, so a habitat can be found by a plant, but only by one of the few that
  // habitatWords names.
  return holdsWithoutCase(choice.name, typed) || holdsWithoutCase(choice.detail, typed);
}

std::vector<IdChoice> allChoices(IdKind kind) {
  std::vector<IdChoice> all;
  if (kind == IdKind::Terrain) {
    for (std::size_t i = 0; i < kTerrainCount; ++i) {
      all.push_back({std::to_string(i), std::string(terrainName(static_cast<std::int32_t>(i))), "terrain"});
    }
    return all;
  }
  // An object list goes on into the habitats below, since a habitat id may stand where an object's
  // does; for IdKind::Habitat this block is skipped.
  if (kind == IdKind::Object) {
    for (const CatalogEntry& entry : catalogEntries()) {
      all.push_back({std::to_string(entry.id), std::string(entry.name), std::string(categoryName(entry.category))});
    }
  }
  for (std::int32_t habitat = kFirstHabitatId; habitat <= kLastHabitatId; ++habitat) {
    all.push_back({std::to_string(habitat), "habitat " + std::to_string(habitat), habitatWords(habitat)});
  }
  return all;
}

}  // namespace

std::string describeId(IdKind kind, std::int32_t id) {
  const std::string number = std::to_string(id);
  if (kind == IdKind::Terrain) {
    if (id < 0 || id >= static_cast<std::int32_t>(kTerrainCount)) {
      return "Terrain " + number + ": not in the catalogue, whose terrains are numbered 0 to " +
             std::to_string(kTerrainCount - 1);
    }
    return "Terrain " + number + ": " + std::string(terrainName(id));
  }
  // Asked before the kind is looked at, so that a habitat id under IdKind::Object is described as
  // one and not looked up as an object.
  if (isHabitat(id)) return number + ": " + habitatWords(id);
  if (kind == IdKind::Habitat) return number + ": not a habitat, which are numbered 9400 to 9414";
  const CatalogEntry* entry = lookupCatalog(id);
  if (entry == nullptr) return number + ": not in the checker's catalogue of objects";
  return number + ": " + objectWords(*entry);
}

std::vector<IdChoice> idChoices(IdKind kind, std::string_view typed) {
  std::vector<IdChoice> choices = allChoices(kind);
  std::erase_if(choices, [&](const IdChoice& choice) { return !chosen(choice, typed); });
  return choices;
}
