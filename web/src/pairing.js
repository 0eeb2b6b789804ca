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

  // "red_panda.uca" gives "red_panda", the stem of the report's name.
  const stemOf = (name) => name.replace(/\.[^.]*$/, "") || name;

  ns.pairing = { pairDropped, stemOf };
})((globalThis.AnimalCheck ??= {}));
