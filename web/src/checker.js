// The checker module: loads the core (WebAssembly, embedded in the page) and
// runs one whole check on the bytes of an animal file and a description.
(function (ns) {
  "use strict";

  // PageResult and PageFinding in page_check.h, as 32-bit words.
  const kResultWords = 9;
  const kFindingWords = 9;

  // The findings printed at the line that drew them: the report has always
  // linked these to their line (the last of their lines, the one that differs).
  const kAtLineCodes = new Set([
    "different-animal-density", "different-min-animals", "setting-empty", "setting-above-100",
    "setting-below-0", "captivity-above-20", "habitat-size-not-100", "pair-missing-equals",
    "pair-no-space-after-equals", "pair-value-not-number",
  ]);

  function copyIn(module, bytes) {
    const pointer = module._malloc(Math.max(1, bytes.length));
    module.HEAPU8.set(bytes, pointer);
    return pointer;
  }

  // The JSON text at pointer, up to its terminating NUL.
  function readJson(module, pointer) {
    const heap = module.HEAPU8;
    let end = pointer;
    while (heap[end] !== 0) end += 1;
    return JSON.parse(new TextDecoder("utf-8").decode(heap.subarray(pointer, end)));
  }

  // Each finding: { code, severity, start, end, lines, message, suggestion },
  // message and suggestion as the file's own bytes.
  function readFindings(heap, words, catalogue) {
    const rows = new Uint32Array(heap.buffer, words[2], words[3] * kFindingWords);
    const lines = new Int32Array(heap.buffer, words[4], words[5]);
    const texts = heap.subarray(words[6], words[6] + words[7]);
    const findings = [];
    for (let i = 0; i < words[3]; i += 1) {
      const w = rows.subarray(i * kFindingWords, (i + 1) * kFindingWords);
      const kind = catalogue[w[0]];
      findings.push({
        code: kind.code,
        severity: kind.severity,
        start: w[1],
        end: w[2],
        lines: Array.from(lines.subarray(w[3], w[3] + w[4])),
        message: texts.slice(w[5], w[5] + w[6]),
        suggestion: texts.slice(w[7], w[7] + w[8]),
      });
    }
    return findings;
  }

  // The line links of the report: { start, end, line } in report order.
  function marksOf(findings) {
    return findings
      .filter((f) => kAtLineCodes.has(f.code) && f.lines.length > 0 && f.end > f.start)
      .map((f) => ({ start: f.start, end: f.end, line: f.lines[f.lines.length - 1] }));
  }

  // Resolves to { check(animalBytes, descriptionBytesOrNull), catalogue,
  // names } once the module is compiled; createModule is the emscripten
  // factory. names: { terrains: [name], objects: [[id, name, category,
  // habitat id or 0]] }, the catalogue of terrains and objects.
  async function loadChecker(createModule = globalThis.createCheckerModule) {
    const module = await createModule();
    const catalogue = readJson(module, module._pageCatalogue());
    const names = readJson(module, module._pageCatalogNames());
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
      const findings = readFindings(heap, words, catalogue);
      return { report, findings, marks: marksOf(findings), failed: words[8] !== 0, checkMs };
    }
    return { check, catalogue, names };
  }

  ns.checker = { loadChecker, marksOf };
})((globalThis.AnimalCheck ??= {}));
