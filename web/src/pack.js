// A pack of animal files, checked all at once: each animal file read with
// the description paired with it, checked, and counted, and the whole
// ordered worst first (errors, then warnings, then path), so that the file
// that needs the most work is at the top.
(function (ns) {
  "use strict";

  const byPath = (a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0);
  const worstFirst = (a, b) => b.errors - a.errors || b.warnings - a.warnings || byPath(a, b);

  // found: [{ file, path }]; check(animalBytes, descriptionBytesOrNull) as
  // the checker's, a promise. Returns { entries: [{ path, files, animal: { name,
  // bytes, savedBytes }, description, errors, warnings, notes, edited }],
  // unused, unpairable } (see pairPack), counted from all the checker's findings.
  async function checkPack(found, check) {
    const { entries, unused, unpairable } = ns.pairing.pairPack(found);
    const checked = await Promise.all(entries.map(async (entry) => {
      // Too big to open is listed, not read (and sorted last).
      if (ns.fileInput.tooBig(entry.animal) || ns.fileInput.tooBig(entry.description)) {
        return { path: entry.path, files: entry, animal: { name: entry.animal.name }, description: entry.description,
                 errors: -1, warnings: -1, edited: false, tooBig: true };
      }
      const animal = await ns.fileInput.readFile(entry.animal);
      const description = entry.description ? await ns.fileInput.readFile(entry.description) : null;
      const result = await check(animal.bytes, description ? description.bytes : null);
      return { path: entry.path, files: entry, animal: { ...animal, savedBytes: animal.bytes, handle: entry.handle }, description,
               ...result.counts, edited: false };
    }));
    return { entries: checked.sort(worstFirst), unused, unpairable };
  }

  ns.pack = { checkPack };
})((globalThis.AnimalCheck ??= {}));
