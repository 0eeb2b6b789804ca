// Animal files and descriptions made from a seed: real keys and sections
// with good, bad and odd values, every line ending, NUL and bytes that are
// not UTF-8, lines longer than the reader's 199 characters. The same seed
// always gives the same file.
const keys = [
  "cBashStrength", "cFamily", "cGenus", "Type", "cHabitat", "cNameID", "LCID", "cAnimalDensity",
  "cNumberAnimalsMin", "cNumberAnimalsMax", "cSwims", "water_idle", "cPrefIconID", "cPrefIcon",
  "cTreePref", "cRockPref", "cElevationPref", "cCaptivity", "cHabitatSize", "cHabitatPreference",
  "cDeathChance", "cSickChance", "cDrinkWaterChance", "cEatVegetationChance", "cChaseAnimalChance",
  "cBuildingUseChance", "cFastRate", "cMediumRate", "cSlowRate", "cKeeperFoodType", "cName",
  "cOffspring", "cReproductionChance", "cHappyReproduceThreshold", "cIsClimber", "cIsJumper",
  "cClimbsCliffs", "v", "v", "v", "v", "a", "b", "Undefined",
];
const sections = [
  "[cCompatibleTerrain]", "[cSuitableObjects]", "[cCompatibleAnimals]", "[f/Characteristics/Strings]",
  "[1033]", "[1031]", "[]", "[AmbientAnimsWater]", "[Characteristics/Integers]",
];
const values = [
  "", "0", "1", "2", "5", "20", "21", "25", "100", "101", "150", "-1", "-5", "--5", "+5", "0100", "100.0",
  "12x", "abc", "99999999", "123456789", "Undefined", "fPlay()", "fPlaySetProbA", "fPlaySet Prob",
  "5300", "5200", "9400", "9402", "9414", "7011", "7000", "9206", "8100", "6062", "6100", "19000",
  "1033", "Red Panda", "Fox\tCub", "x ; comment", "\v5300", " 42",
];
const separators = [" = ", "=", " =", "= ", "\t=\t", " ", ""];
const endings = ["\n", "\n", "\n", "\r\n", "\r\r\n", "\r"];
const oddBytes = [0x00, 0x0d, 0x1a, 0xe9, 0xff, 0x80, 0x9d, 0xc3, 0xa9, 0xef, 0xbb, 0xbf];

export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {  // mulberry32
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  const pick = (list) => list[below(list.length)];
  return { next, below, pick };
}

function lineBytes(random) {
  const roll = random.next();
  let text;
  if (roll < 0.12) text = random.pick(sections);
  else if (roll < 0.17) text = `; ${"comment ".repeat(random.below(4))}`;
  else text = random.pick(keys) + random.pick(separators) + random.pick(values);
  const bytes = Array.from(Buffer.from(text, "latin1"));
  if (random.next() < 0.1) bytes.splice(random.below(bytes.length + 1), 0, random.pick(oddBytes));
  // Padding that pushes the setting into a later piece of a long line.
  if (random.next() < 0.06) bytes.unshift(...Buffer.from(";".padEnd(150 + random.below(300), "x")));
  return bytes;
}

export function generatedAnimal(seed) {
  const random = randomSource(seed);
  const bytes = [];
  const lines = random.below(60);
  for (let i = 0; i < lines; i += 1) {
    bytes.push(...lineBytes(random));
    if (i < lines - 1 || random.next() < 0.8) bytes.push(...Buffer.from(random.pick(endings)));
  }
  return Buffer.from(bytes);
}

export function generatedDescription(seed) {
  const random = randomSource(seed ^ 0x5eed);
  const words = ["The", "animal", "lives", "in", "cold", "forests", "\u00e9t\u00e9", "und", "Wald", "\u0000", "\r"];
  let text = "";
  for (let i = random.below(250); i > 0; i -= 1) text += random.pick(words) + (random.next() < 0.1 ? "\n" : " ");
  return Buffer.from(text, random.next() < 0.5 ? "latin1" : "utf8");
}
