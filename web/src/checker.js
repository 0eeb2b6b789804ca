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
    return { check };
  }

  ns.checker = { loadChecker, parseMarks };
})((globalThis.AnimalCheck ??= {}));
