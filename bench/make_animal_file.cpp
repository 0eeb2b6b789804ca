// Writes a large animal file, or a pack of small ones, for timing the checker.
//
// Usage: make_animal_file BYTES PATH
//        make_animal_file --pack COUNT FOLDER
//
// The file is a run of animal blocks like the ones people write: identity
// and count settings, behaviour settings mostly in range and now and then
// out of it or empty, the strings and [1033] sections, terrain and object
// pairs with catalogue ids and a few unknown ones, animation sections with
// behaviour values, comments, blank lines, lines longer than the reader's
// 199 characters, Windows line endings in some blocks, and the occasional
// badly written pair line. Both passes and the tallies therefore do real
// work on every block, and the report holds the warnings a careless file
// would get: about one line in sixty-five draws one.
//
// The same BYTES always give the same file: the random numbers come from a
// fixed seed and a generator of our own, not from a library whose sequence
// may differ between platforms. The file stops at the first block boundary
// at or past BYTES.
//
// A pack is COUNT files FOLDER/animal-NNNN.uca, each one animal of its own
// (one block, about 1.6 KB, the size of the animals modders write), every
// other one with a description FOLDER/animal-NNNN.txt beside it. The same
// COUNT always gives the same pack.
#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::uint64_t kSeed = 0x5eed'a11a'bea7'0001;
constexpr int kLongLineMin = 220;
constexpr int kLongLineMax = 620;

// SplitMix64: small, fast and the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // A number from lo to hi, both included.
  int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  bool percent(int chance) { return between(1, 100) <= chance; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
  }

 private:
  std::uint64_t state_;
};

class Output {
 public:
  explicit Output(std::FILE* file) : file_(file) {}

  // One line with the block's line ending.
  __attribute__((format(printf, 2, 3))) void line(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int n = std::vfprintf(file_, format, args);
    va_end(args);
    if (n > 0) written_ += static_cast<std::uint64_t>(n);
    endLine();
  }
  void blank() { endLine(); }
  void setCrLf(bool crLf) { crLf_ = crLf; }
  std::uint64_t written() const { return written_; }

 private:
  void endLine() {
    std::fputs(crLf_ ? "\r\n" : "\n", file_);
    written_ += crLf_ ? 2 : 1;
  }

  std::FILE* file_;
  std::uint64_t written_ = 0;
  bool crLf_ = false;
};

constexpr std::array<std::string_view, 24> kWords = {
    "the",    "animal", "likes", "shade", "water", "rocks",    "trees",  "sleeps",
    "during", "day",    "hunts", "at",    "night", "keepers",  "should", "give",
    "plenty", "of",     "room",  "and",   "grass", "Savannah", "cold",   "burrow",
};
constexpr std::array<std::string_view, 12> kNames = {
    "Red Panda", "Aardvark",   "Snow Leopard", "Capybara",        "Gharial",   "Bison",
    "Okapi",     "Fennec Fox", "Hippopotamus", "Emperor Penguin", "Gray Wolf", "Elephantine Seal",
};
// Ids of other items, shelters and rocks the catalogue knows, with a few it does not.
constexpr std::array<int, 16> kItemIds = {6062, 6100, 6101, 6102, 6106, 6108, 6109, 6110,
                                          6466, 6468, 6500, 6501, 6505, 6509, 6512, 6200};
constexpr std::array<std::string_view, 10> kBehaviorKeys = {
    "idle", "walk", "run", "eat", "drink", "sleep", "play", "swim", "climb", "groom",
};
constexpr std::array<std::string_view, 8> kBehaviorValues = {
    "fIdle", "fWalkNorth", "fRunFast", "fEatGrass", "fPlay()", "fPlaySetProbA", "fPlaySetProbB", "fSleepCurled",
};
constexpr std::array<std::string_view, 10> kChanceKeys = {
    "cBuildingUseChance", "cChaseAnimalChance", "cDeathChance", "cDrinkWaterChance", "cEatVegetationChance",
    "cHabitatPreference", "cSickChance",        "cTreePref",    "cRockPref",         "cElevationPref",
};
constexpr std::array<std::string_view, 6> kOtherHeaders = {
    "[Global]", "[Characteristics/Integers]", "[Animations]", "[Behaviors]", "[Sounds]", "[ 1033]",
};

// The identity and count settings every block of one file repeats.
struct Animal {
  std::string_view name;
  int family = 0;
  int nameId = 0;
  int habitat = 0;
  int minCount = 0;
  int density = 0;
  int prefIcon = 0;
};

Animal chooseAnimal(Random& random) {
  Animal animal;
  animal.name = random.pick(kNames);
  animal.family = random.between(5200, 5400);
  animal.nameId = random.between(5000, 5999);
  animal.habitat = random.between(9400, 9414);
  animal.minCount = random.between(1, 4);
  animal.density = random.between(10, 80);
  animal.prefIcon = random.between(8100, 8136);
  return animal;
}

// A percentage setting as people write them: mostly fine, sometimes over
// 100, negative, empty or not a number.
void writeChance(Random& random, Output& out, std::string_view key) {
  const int k = static_cast<int>(key.size());
  const int roll = random.between(1, 100);
  if (roll <= 90) {
    out.line("%.*s = %d", k, key.data(), random.between(0, 100));
  } else if (roll <= 94) {
    out.line("%.*s = %d", k, key.data(), random.between(101, 400));
  } else if (roll <= 97) {
    out.line("%.*s = -%d", k, key.data(), random.between(1, 50));
  } else if (roll <= 99) {
    out.line("%.*s =", k, key.data());
  } else {
    out.line("%.*s = often ; not a number", k, key.data());
  }
}

void writeComment(Random& random, Output& out) {
  char text[kLongLineMax + 1];
  const bool isLong = random.percent(15);
  const int length = isLong ? random.between(kLongLineMin, kLongLineMax) : random.between(10, 70);
  int n = 0;
  while (n < length) {
    const std::string_view word = random.pick(kWords);
    const int room = length - n;
    const int take = static_cast<int>(word.size()) < room ? static_cast<int>(word.size()) : room;
    for (int i = 0; i < take; ++i) text[n++] = word[static_cast<std::size_t>(i)];
    if (n < length) text[n++] = ' ';
  }
  text[n] = '\0';
  out.line("; %s", text);
}

void writeGlobal(Random& random, Output& out, const Animal& animal) {
  out.line("[Global]");
  out.line("Type = %d", animal.nameId);
  out.line("cNameID = %d", animal.nameId);
  if (random.percent(80)) out.line("LCID = 1033");
  out.line("cUndefinedFlag = 0");
}

void writeIntegers(Random& random, Output& out, const Animal& animal) {
  out.line("[Characteristics/Integers]");
  out.line("cBashStrength = %d", random.between(10, 500));
  out.line("cFamily = %d", animal.family);
  out.line("cGenus = %d", animal.family + 900);
  out.line("cHabitat = %d", animal.habitat);
  // A repeated count or density that differs gets the first pass's warning.
  out.line("cNumberAnimalsMin = %d", random.percent(2) ? animal.minCount + 1 : animal.minCount);
  out.line("cNumberAnimalsMax = %d", random.between(animal.minCount, 12));
  out.line("cAnimalDensity = %d", random.percent(2) ? animal.density + 5 : animal.density);
  out.line("cPrefIconID = %d", animal.prefIcon);
  out.line("cSwims = %d", random.percent(85) ? 0 : 1);
  out.line("cKeeperFoodType = %s", random.percent(90) ? "3" : "x3");
  out.line("cOffspring = %d", random.between(1, 4));
  out.line("cReproductionChance = %d", random.between(1, 30));
  out.line("cHappyReproduceThreshold = %d", random.between(50, 95));
  out.line("cFastRate = %d", random.between(20, 60));
  out.line("cMediumRate = %d", random.between(10, 30));
  out.line("cSlowRate = %d", random.between(1, 10));
  out.line("cCaptivity = %d", random.between(0, 24));
  out.line("cHabitatSize = %s", random.percent(95) ? "100" : "0100");
  for (std::string_view key : kChanceKeys) writeChance(random, out, key);
  out.line("cIsClimber = %s", random.percent(70) ? "0" : "1");
  out.line("cIsJumper = %s", random.percent(80) ? "0" : "00");
  out.line("cClimbsCliffs = 0");
}

void writeStrings(Random& random, Output& out, const Animal& animal) {
  const std::string_view name = animal.name;
  const int k = static_cast<int>(name.size());
  out.line("[f/Characteristics/Strings]");
  if (random.percent(90)) out.line("cPrefIcon = objects/%.*s/icon.ani", k, name.data());
  out.blank();
  out.line("[1033]");
  out.line("cName = %.*s ; shown in the zoo", k, name.data());
}

void writeTerrain(Random& random, Output& out) {
  out.line("[cCompatibleTerrain]");
  const int count = random.between(2, 5);
  for (int i = 0; i < count; ++i) {
    out.line("v = %d", random.percent(97) ? random.between(0, 16) : random.between(17, 20));
    out.line("v = %d", random.between(5, 60));
  }
}

// One object pair; now and then one of its lines is written badly.
void writeObjectPair(Random& random, Output& out, int id) {
  const int roll = random.between(1, 100);
  if (roll == 1) {
    out.line("v=%d", id);
  } else if (roll == 2) {
    out.line("v %d", id);
  } else {
    out.line("v = %d", id);
  }
  const int value = random.percent(90) ? random.between(1, 90) : random.between(-40, 0);
  const int valueRoll = random.between(1, 100);
  if (valueRoll == 1) {
    out.line("v = %dx", value);
  } else if (valueRoll == 2) {
    out.line("v = abc");
  } else {
    out.line("v = %d", value);
  }
}

void writeObjects(Random& random, Output& out, const Animal& animal) {
  out.line("[cSuitableObjects] ; what it likes");
  for (int i = random.between(2, 6); i > 0; --i) writeObjectPair(random, out, random.between(9400, 9414));
  for (int i = random.between(4, 14); i > 0; --i) writeObjectPair(random, out, random.between(7000, 7098));
  for (int i = random.between(2, 8); i > 0; --i) writeObjectPair(random, out, random.between(9200, 9247));
  for (int i = random.between(1, 4); i > 0; --i) writeObjectPair(random, out, random.between(8100, 8136));
  for (int i = random.between(0, 4); i > 0; --i) writeObjectPair(random, out, random.pick(kItemIds));
  if (random.percent(50)) writeObjectPair(random, out, animal.prefIcon);
}

void writeCompatibleAnimals(Random& random, Output& out, const Animal& animal) {
  if (random.percent(5)) return;
  out.line("[cCompatibleAnimals]");
  for (int i = random.between(1, 4); i > 0; --i) {
    out.line("v = %d", random.percent(30) ? animal.family : random.between(5200, 5400));
    out.line("v = %d", random.between(-10, 20));
  }
}

void writeBehaviors(Random& random, Output& out) {
  const std::string_view header = random.pick(kOtherHeaders);
  out.line("%.*s", static_cast<int>(header.size()), header.data());
  for (int i = random.between(6, 20); i > 0; --i) {
    const std::string_view key = random.pick(kBehaviorKeys);
    const std::string_view value = random.pick(kBehaviorValues);
    out.line("\t%.*s = %.*s", static_cast<int>(key.size()), key.data(), static_cast<int>(value.size()), value.data());
    if (random.percent(10)) writeComment(random, out);
  }
  // A line left behind by a tool, commented out: the checker must not take
  // its "Undefined" for a live one.
  if (random.percent(2)) out.line(";\tidle = Undefined");
  if (random.percent(60)) {
    out.line("[AmbientAnimsWater]");
    out.line("water_idle = fSwimIdle");
  }
  if (random.percent(1)) out.line("[]");
}

// One copy of the animal: the sections in the order the game's own files use.
// The identity stays the same from block to block, as in a file that was
// pasted together; the behaviour settings and the lists change.
void writeBlock(Random& random, Output& out, const Animal& animal) {
  out.setCrLf(random.percent(10));
  for (int i = random.between(1, 3); i > 0; --i) writeComment(random, out);
  out.blank();
  writeGlobal(random, out, animal);
  out.blank();
  writeIntegers(random, out, animal);
  out.blank();
  writeStrings(random, out, animal);
  out.blank();
  writeTerrain(random, out);
  out.blank();
  writeObjects(random, out, animal);
  out.blank();
  writeCompatibleAnimals(random, out, animal);
  out.blank();
  writeBehaviors(random, out);
  out.blank();
}

// A description as modders write them: a first line of a sentence or two,
// and a second paragraph.
void writeDescription(Random& random, std::FILE* file, const Animal& animal) {
  std::fprintf(file, "The %.*s", static_cast<int>(animal.name.size()), animal.name.data());
  for (int paragraph = 0; paragraph < 2; ++paragraph) {
    const int words = random.between(12, 40);
    for (int i = 0; i < words; ++i) {
      const std::string_view word = random.pick(kWords);
      const char* gap = paragraph > 0 && i == 0 ? "" : " ";
      std::fprintf(file, "%s%.*s", gap, static_cast<int>(word.size()), word.data());
    }
    std::fputs(".\n\n", file);
  }
}

// The animal file of the given bytes at path, from the generator's state.
bool writeAnimalFile(Random& random, std::uint64_t target, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::perror(path);
    return false;
  }
  const Animal animal = chooseAnimal(random);
  Output out(file);
  while (out.written() < target) writeBlock(random, out, animal);
  if (std::fclose(file) != 0) {
    std::perror(path);
    return false;
  }
  return true;
}

// Each file of the pack has a seed of its own, so that the pack's animals
// differ as a real pack's do.
bool writePack(int count, const char* folder) {
  for (int i = 1; i <= count; ++i) {
    char path[4096];
    std::snprintf(path, sizeof path, "%s/animal-%04d.uca", folder, i);
    Random random(kSeed + static_cast<std::uint64_t>(i));
    if (!writeAnimalFile(random, 1, path)) return false;
    if (i % 2 != 0) continue;
    std::snprintf(path, sizeof path, "%s/animal-%04d.txt", folder, i);
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
      std::perror(path);
      return false;
    }
    Random words(kSeed - static_cast<std::uint64_t>(i));
    writeDescription(words, file, chooseAnimal(words));
    if (std::fclose(file) != 0) {
      std::perror(path);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--pack") {
    return writePack(std::atoi(argv[2]), argv[3]) ? 0 : 1;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s BYTES PATH\n       %s --pack COUNT FOLDER\n", argv[0], argv[0]);
    return 2;
  }
  Random random(kSeed);
  return writeAnimalFile(random, std::strtoull(argv[1], nullptr, 10), argv[2]) ? 0 : 1;
}
