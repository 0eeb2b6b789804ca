// Which of the files that came in together is the animal file and which its
// description. Only a .uca or .ai file is an animal file and only a .txt
// file a description, whatever the order they came in; anything else is
// left out, and said to be.
(function (ns) {
  "use strict";

  const isDescriptionName = (name) => /\.txt$/i.test(name);
  const isAnimalName = (name) => /\.(uca|ai)$/i.test(name);

  // "red_panda.uca" gives "red_panda", the stem of the report's name.
  const stemOf = (name) => name.replace(/\.[^.]*$/, "") || name;
  // Windows tells names apart without their case, so the pairing does too.
  const keyOf = (path) => stemOf(path).toLowerCase();

  // files: File-like objects with a name, in the order given. Returns
  // { animal, description, unused }: the animal file (null when none came),
  // the description (the .txt of the animal's stem, or the only one), and
  // the rest.
  function pairDropped(files) {
    const list = Array.from(files);
    const animal = list.find((f) => isAnimalName(f.name)) ?? null;
    const descriptions = list.filter((f) => isDescriptionName(f.name));
    const description = (animal && descriptions.find((f) => keyOf(f.name) === keyOf(animal.name))) ??
                        descriptions[0] ?? null;
    return { animal, description, unused: list.filter((f) => f !== animal && f !== description) };
  }

  // A pack: files ({ file, path, handle? }, path within what was dropped). Each
  // animal file is paired with the description of the same name in the
  // same folder. Files dropped loose come with no folder, and some may
  // share a name: those are not paired by guess, but listed in
  // unpairable. Returns { entries: [{ path, animal, handle (the animal
  // file's, or null), description }],
  // unused, unpairable } with entries in path order.
  function pairPack(found) {
    const animals = found.filter(({ file }) => isAnimalName(file.name));
    const byKey = new Map();
    for (const item of found) {
      if (!isAnimalName(item.file.name) && !isDescriptionName(item.file.name)) continue;
      const key = keyOf(item.path);
      if (!byKey.has(key)) byKey.set(key, { animals: [], descriptions: [] });
      byKey.get(key)[isAnimalName(item.file.name) ? "animals" : "descriptions"].push(item);
    }
    const used = new Set();
    const unpairable = new Set();
    const entries = animals.map(({ file, path, handle = null }) => {
      const group = byKey.get(keyOf(path));
      let description = null;
      if (group.animals.length === 1 && group.descriptions.length === 1) description = group.descriptions[0];
      else if (group.descriptions.length > 0) for (const item of [...group.animals, ...group.descriptions]) unpairable.add(item);
      if (description) used.add(description);
      return { path, animal: file, handle, description: description?.file ?? null };
    }).sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
    const unused = found.filter((item) => !isAnimalName(item.file.name) && !used.has(item) && !unpairable.has(item))
      .map((item) => item.file);
    return { entries, unused, unpairable: found.filter((item) => unpairable.has(item)).map((item) => item.file) };
  }

  const animalCount = (files) => Array.from(files).filter((f) => isAnimalName(f.name)).length;

  ns.pairing = { pairDropped, pairPack, animalCount, stemOf, isAnimalName, isDescriptionName };
})((globalThis.AnimalCheck ??= {}));
