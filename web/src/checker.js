// The checker module: loads the core (WebAssembly, embedded in the page) and
// runs one whole check on the bytes of an animal file and a description.
(function (ns) {
  "use strict";

  // PageResult in page_check.h: five 32-bit words.
  const kResultWords = 5;

  // "START END LINE\n" per animal-file line whose reading printed something.
  function parseMarks(text) {
    const marks = [];
    for (const row of text.split("\n")) {
      if (row === "") continue;
      const [start, end, line] = row.split(" ").map(Number);
      marks.push({ start, end, line });
    }
    return marks;
  }

  function copyIn(module, bytes) {
    const pointer = module._malloc(Math.max(1, bytes.length));
    module.HEAPU8.set(bytes, pointer);
    return pointer;
  }

  // Resolves to { check(animalBytes, descriptionBytesOrNull) } once the
  // module is compiled; createModule is the emscripten factory.
  async function loadChecker(createModule = globalThis.createCheckerModule) {
    const module = await createModule();
    function check(animal, description) {
      const animalPointer = copyIn(module, animal);
      const descriptionPointer = description ? copyIn(module, description) : 0;
      const started = performance.now();
      const resultPointer = module._pageCheck(animalPointer, animal.length, descriptionPointer,
                                              description ? description.length : 0, description ? 1 : 0);
      const checkMs = performance.now() - started;
      module._free(animalPointer);
      if (descriptionPointer) module._free(descriptionPointer);
      // Read the heap only now: the check may have grown the memory.
      const heap = module.HEAPU8;
      const words = new Uint32Array(heap.buffer, resultPointer, kResultWords);
      const report = heap.slice(words[0], words[0] + words[1]);
      const marks = parseMarks(new TextDecoder("ascii").decode(heap.subarray(words[2], words[2] + words[3])));
      return { report, marks, failed: words[4] !== 0, checkMs };
    }
    return { check, exhibit: () => readExhibit(module) };
  }

  // ---- The exhibit the summary describes (PageExhibit in page_check.h) ----

  // Word indexes of PageExhibit; a name is two words, its address and size.
  const kExhibit = {
    summaryPrinted: 0, animals: 1, squares: 2, terrainLiked: 3, terrainCount: 4, terrains: 5,
    plantForm: 6, plantCount: 7, plantName: 8, rockForm: 10, rockCount: 11, rockFootprint: 12,
    rockName: 13, smallRockCount: 15, smallRockName: 16, elevationShown: 18, elevatedSquares: 19,
    words: 20,
  };
  const kTerrainWords = 3;  // PageTerrain: squares, then its name
  const plantForms = ["none", "filled-squares", "plants"];
  const rockForms = ["none", "one-kind", "large-and-small"];

  // The exhibit of the last check, as plain numbers and names: null when
  // the run stopped before its summary.
  function readExhibit(module) {
    const pointer = module._pageExhibit();
    const heap = module.HEAPU8;
    const words = new Uint32Array(heap.buffer, pointer, kExhibit.words);
    const signed = new Int32Array(heap.buffer, pointer, kExhibit.words);
    // Catalogue names are ASCII; windows-1252 reads any byte all the same.
    const decoder = new TextDecoder("windows-1252");
    const text = (address, size) => decoder.decode(heap.subarray(address, address + size));
    const name = (at) => text(words[at], words[at + 1]);
    if (words[kExhibit.summaryPrinted] === 0) return null;
    const count = words[kExhibit.terrainCount];
    const terrainWords = new Int32Array(heap.buffer, words[kExhibit.terrains], count * kTerrainWords);
    const terrains = [];
    for (let i = 0; i < count; i += 1) {
      const at = i * kTerrainWords;
      terrains.push({ squares: terrainWords[at], name: text(terrainWords[at + 1] >>> 0, terrainWords[at + 2] >>> 0) });
    }
    return {
      animals: signed[kExhibit.animals],
      squares: signed[kExhibit.squares],
      terrainLiked: words[kExhibit.terrainLiked] !== 0,
      terrains,
      plants: { form: plantForms[words[kExhibit.plantForm]], count: signed[kExhibit.plantCount],
                name: name(kExhibit.plantName) },
      rocks: { form: rockForms[words[kExhibit.rockForm]], count: signed[kExhibit.rockCount],
               footprint: signed[kExhibit.rockFootprint], name: name(kExhibit.rockName),
               smallCount: signed[kExhibit.smallRockCount], smallName: name(kExhibit.smallRockName) },
      elevated: words[kExhibit.elevationShown] !== 0 ? signed[kExhibit.elevatedSquares] : null,
    };
  }

  ns.checker = { loadChecker, parseMarks };
})((globalThis.AnimalCheck ??= {}));
