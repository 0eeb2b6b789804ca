// Which of the files dropped together is the animal file and which its
// description: the .txt one describes, whatever the order they came in.
(function (ns) {
  "use strict";

  const isDescriptionName = (name) => /\.txt$/i.test(name);
  const isAnimalName = (name) => /\.(uca|ai)$/i.test(name);

  // files: File-like objects with a name, in drop order. Returns
  // { animal, description, unused }; description is null for one file.
  function pairDropped(files) {
    const list = Array.from(files);
    if (list.length === 0) return { animal: null, description: null, unused: [] };
    const animal = list.find((f) => isAnimalName(f.name)) ??
                   list.find((f) => !isDescriptionName(f.name)) ?? list[0];
    const rest = list.filter((f) => f !== animal);
    const description = rest.find((f) => isDescriptionName(f.name)) ?? rest[0] ?? null;
    return { animal, description, unused: rest.filter((f) => f !== description) };
  }

  // A pack: files ({ file, path }, path within the folder dropped). Each
  // animal file is paired with the description of the same name in the
  // same folder (case aside, as on Windows). Returns { entries: [{ path,
  // animal, description }], unused } with entries in path order.
  function pairPack(found) {
    const key = (path) => path.replace(/\.[^./]*$/, "").toLowerCase();
    const animals = found.filter(({ file }) => isAnimalName(file.name));
    const others = new Map();
    for (const item of found) {
      if (!isAnimalName(item.file.name) && !others.has(key(item.path))) others.set(key(item.path), item);
    }
    const used = new Set();
    const entries = animals.map(({ file, path }) => {
      const description = others.get(key(path)) ?? null;
      if (description) used.add(description);
      return { path, animal: file, description: description?.file ?? null };
    }).sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
    const unused = found.filter((item) => !isAnimalName(item.file.name) && !used.has(item)).map((item) => item.file);
    return { entries, unused };
  }

  const animalCount = (files) => Array.from(files).filter((f) => isAnimalName(f.name)).length;

  // "red_panda.uca" gives "red_panda", the stem of the report's name.
  const stemOf = (name) => name.replace(/\.[^.]*$/, "") || name;

  ns.pairing = { pairDropped, pairPack, animalCount, stemOf };
})((globalThis.AnimalCheck ??= {}));
