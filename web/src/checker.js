// The checker module: loads the core (WebAssembly, embedded in the page) and
// runs one whole check on the bytes of an animal file and a description.
// The page runs it in a worker of its own (check_worker.js), and reads what
// it found through checker_client.js; the findings are made from what the
// worker hands over by the same code here.
(function (ns) {
  "use strict";

  // PageResult, PageFinding, PageFix, PageEdit, PageSlice and PageIdLines
  // in page_check.h, as 32-bit words.
  const kResultWords = 15;
  const kFindingWords = 12;
  const kFixWords = 5;
  const kEditWords = 7;
  const kSliceWords = 4;
  const kIdLinesWords = 2;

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

  // A finding: code, severity, start and end (its bytes in the report), lines
  // (the first kPageLinesOfAFinding of lineTotal), message and suggestion as
  // the file's own bytes, and its fixes. A
  // file may draw a million findings, so the texts and fixes are made when
  // asked for.
  class Finding {
    constructor(kind, start, end, lines, raw, row) {
      this.code = kind.code;
      this.severity = kind.severity;
      this.atLine = kind.atLine;
      this.start = start;
      this.end = end;
      this.lines = lines;
      this.lineTotal = raw.rows[row + 11];
      this.raw = raw;
      this.row = row;  // where its words start in raw.rows
    }
    // The bytes of texts whose start and size are words at and at + 1 of its row.
    text(at) {
      const { rows, texts } = this.raw;
      const start = rows[this.row + at];
      return texts.subarray(start, start + rows[this.row + at + 1]);
    }
    get message() { return this.text(5); }
    get suggestion() { return this.text(7); }
    // The checker's fixes, as edits of the file's bytes: [{ label, choice,
    // edits: [{ line, start, end, text, lineBytes }] }], label, text and
    // lineBytes (the line as checked, its ending included) being bytes.
    get fixes() {
      const { rows, fixes, edits, texts } = this.raw;
      const bytes = (start, size) => texts.subarray(start, start + size);
      const made = [];
      for (let f = rows[this.row + 9]; f < rows[this.row + 9] + rows[this.row + 10]; f += 1) {
        const w = f * kFixWords;
        const fixEdits = [];
        for (let e = fixes[w + 3]; e < fixes[w + 3] + fixes[w + 4]; e += 1) {
          const v = e * kEditWords;
          fixEdits.push({ line: edits[v], start: edits[v + 1], end: edits[v + 2],
                          text: bytes(edits[v + 3], edits[v + 4]), lineBytes: bytes(edits[v + 5], edits[v + 6]) });
        }
        made.push({ label: bytes(fixes[w], fixes[w + 1]), choice: fixes[w + 2] !== 0, edits: fixEdits });
      }
      return made;
    }
  }

  // The findings of a check copied out of the module's memory as it leaves
  // them: rows (kFindingWords words a finding), lines, texts, fixes
  // (kFixWords a fix) and edits (kEditWords an edit), plain arrays that a
  // worker hands over as they are (check_worker.js).
  function readRaw(heap, words) {
    return {
      rows: new Uint32Array(heap.buffer, words[2], words[3] * kFindingWords).slice(),
      lines: new Int32Array(heap.buffer, words[4], words[5]).slice(),
      texts: heap.slice(words[6], words[6] + words[7]),
      fixes: new Uint32Array(heap.buffer, words[11], words[12] * kFixWords).slice(),
      edits: new Uint32Array(heap.buffer, words[13], words[14] * kEditWords).slice(),
    };
  }

  // The buffers of raw, for a worker to hand over.
  const buffersOf = (raw) => [raw.rows.buffer, raw.lines.buffer, raw.texts.buffer, raw.fixes.buffer, raw.edits.buffer];

  // The findings of raw (see readRaw); each keeps where its texts are.
  function findingsOf(raw, catalogue) {
    const { rows, lines } = raw;
    const findings = [];
    for (let w = 0; w < rows.length; w += kFindingWords) {
      const firstLine = rows[w + 3];
      const lineCount = rows[w + 4];
      findings.push(new Finding(
        catalogue[rows[w]], rows[w + 1], rows[w + 2],
        lineCount === 1 ? [lines[firstLine]] : Array.from(lines.subarray(firstLine, firstLine + lineCount)), raw, w));
    }
    return findings;
  }

  // The line links of the report: { start, end, line } in report order, for
  // the findings printed at the line that drew them (the last of their
  // lines, the one that differs), as the catalogue says.
  function marksOf(findings) {
    return findings
      .filter((f) => f.atLine && f.lines.length > 0 && f.end > f.start)
      .map((f) => ({ start: f.start, end: f.end, line: f.lines[f.lines.length - 1] }));
  }

  // The report of one check, kept in the module (compressed: see
  // report_store.h), read a range of lines at a time. Another check
  // replaces what the module holds; this report then checks its files
  // again, which gives the same bytes, before it reads.
  class Report {
    // held: { files, generation }, the files checked and which check of the
    // module's holds their report.
    constructor(checker, held, lines, utf8) {
      this.checker = checker;
      this.held = held;
      this.lines = lines;
      this.encoding = utf8 ? "utf-8" : "windows-1252";
    }
    // Lines [from, to): { start, bytes }, bytes a copy and start where
    // they begin in the report.
    slice(from, to) {
      this.checker.restore(this.held);
      return this.checker.readLines(from, to);
    }
    get size() { return this.slice(this.lines, this.lines).start; }
    // The whole report, for a short one.
    bytes() { return this.slice(0, this.lines).bytes; }
    // The whole report as a Blob, read a part at a time, so that even a
    // report of a gigabyte is never held whole in the page.
    blob(type) {
      let blob = new Blob([], { type });
      for (let from = 0; from < this.lines; from += kBlobLines) {
        blob = new Blob([blob, this.slice(from, Math.min(this.lines, from + kBlobLines)).bytes], { type });
      }
      return blob;
    }
  }
  const kBlobLines = 100000;

  // Resolves to { check(animalBytes, descriptionBytesOrNull), catalogue,
  // names, exhibit() } once the module is compiled, in the thread that calls
  // it (the page's worker, or Node in the tests); createModule is the
  // emscripten factory. names: { terrains: [name], objects: [[id, name,
  // category, habitat id or 0]] }, the catalogue of terrains and objects.
  // checkRaw is check with the findings as readRaw leaves them, and
  // readLines(from, to) reads lines of the last check's report.
  async function loadChecker(createModule = globalThis.createCheckerModule) {
    const module = await createModule();
    const catalogue = readJson(module, module._pageCatalogue());
    const names = readJson(module, module._pageCatalogNames());
    let generation = 0;  // counts the checks the module has made

    function runCheck(animal, description) {
      const animalPointer = copyIn(module, animal);
      const descriptionPointer = description ? copyIn(module, description) : 0;
      const resultPointer = module._pageCheck(animalPointer, animal.length, descriptionPointer,
                                              description ? description.length : 0, description ? 1 : 0);
      module._free(animalPointer);
      if (descriptionPointer) module._free(descriptionPointer);
      generation += 1;
      return resultPointer;
    }

    // The browser runs the module first as compiled in haste, and compiles
    // a function well once it has run a while; a check runs all its loops
    // within one call, so the first large file was checked in the hasty
    // code, at half the speed (a file of 64 MiB: 8.7 s, against 4.6 s).
    // A made-up file of 160 KB that takes the check's main paths, checked
    // once at load (some 30 ms), has them compiled well before a file comes.
    function warmUp() {
      const lines = ["cName = Warm", "cFamily = 5300", "cTreePref = 150", "[cSuitableObjects]", "v = 7011", "v = 5x",
                     "[cCompatibleTerrain]", "v", "v =1", "v = 3", "v = 40", "cFamly = 1", "CFAMILY = 2", "[cSuitableObjectz]"];
      runCheck(new TextEncoder().encode(`${lines.join("\n")}\n`.repeat(1000)), null);
    }
    warmUp();

    const own = {
      restore(held) {
        if (held.generation === generation) return;
        runCheck(held.files.animal, held.files.description);
        held.generation = generation;
      },
      readLines(from, to) {
        const pointer = module._pageReportLines(from, to);
        // Read the heap only now: a check may have grown the memory.
        const heap = module.HEAPU8;
        const words = new Uint32Array(heap.buffer, pointer, kSliceWords);
        return { start: words[0] + words[1] * 2 ** 32, bytes: heap.slice(words[2], words[2] + words[3]) };
      },
    };

    function checkRaw(animal, description) {
      const started = performance.now();
      const resultPointer = runCheck(animal, description);
      const checkMs = performance.now() - started;
      const heap = module.HEAPU8;
      const words = new Uint32Array(heap.buffer, resultPointer, kResultWords);
      const raw = readRaw(heap, words);
      const counts = { errors: words[8], warnings: words[9], notes: words[10] };
      const report = new Report(own, { files: { animal, description }, generation }, words[0], words[1] !== 0);
      return { report, raw, counts, checkMs };
    }

    function check(animal, description) {
      const { raw, ...result } = checkRaw(animal, description);
      const findings = findingsOf(raw, catalogue);
      return { ...result, findings, marks: marksOf(findings) };
    }

    // The ids on the lines of bytes that the page names: (line, kind, id)
    // triples (pageIdLines in page_check.h), kinds as idKinds names them.
    function idLines(bytes) {
      const pointer = copyIn(module, bytes);
      const resultPointer = module._pageIdLines(pointer, bytes.length);
      module._free(pointer);
      const heap = module.HEAPU8;
      const words = new Uint32Array(heap.buffer, resultPointer, kIdLinesWords);
      return new Int32Array(heap.buffer, words[0], words[1] * 3).slice();
    }
    return { check, checkRaw, idLines, readLines: own.readLines, catalogue, names, exhibit: () => readExhibit(module) };
  }

  // ---- The exhibit the summary describes (PageExhibit in page_check.h) ----

  // Word indexes of PageExhibit; a name is two words, its address and size.
  const kExhibit = {
    animals: 0, squares: 1, terrainLiked: 2, terrainCount: 3, terrains: 4,
    plantForm: 5, plantCount: 6, plantName: 7, rockForm: 9, rockCount: 10, rockFootprint: 11,
    rockName: 12, smallRockCount: 14, smallRockName: 15, elevationShown: 17, elevatedSquares: 18,
    words: 19,
  };
  const kTerrainWords = 3;  // PageTerrain: squares, then its name
  const plantForms = ["none", "filled-squares", "plants"];
  const rockForms = ["none", "one-kind", "large-and-small"];

  // The exhibit of the last check, as plain numbers and names.
  function readExhibit(module) {
    const pointer = module._pageExhibit();
    const heap = module.HEAPU8;
    const words = new Uint32Array(heap.buffer, pointer, kExhibit.words);
    const signed = new Int32Array(heap.buffer, pointer, kExhibit.words);
    // Catalogue names are ASCII; windows-1252 reads any byte all the same.
    const decoder = new TextDecoder("windows-1252");
    const text = (address, size) => decoder.decode(heap.subarray(address, address + size));
    const name = (at) => text(words[at], words[at + 1]);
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

  // The kinds of pageIdLines, by their numbers there.
  const idKinds = [null, "object", "terrain", "habitat"];

  ns.checker = { loadChecker, findingsOf, buffersOf, marksOf, idKinds, kBlobLines };
})((globalThis.AnimalCheck ??= {}));
