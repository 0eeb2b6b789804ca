// The checker's own thread. A check of a large file takes seconds, and on
// the page's thread every key pressed meanwhile waited for it; here it runs
// beside the page, which stays free to take keys. The page sends the files
// to check and asks for the report's lines a window at a time, as it shows
// them (checker_client.js); this thread holds the module (checker.js), whose
// memory holds the last check's report.
//
// Each message is { id, op, ... } and is answered by { id, ... } or
// { id, error }, one after another in the order they came:
// - load: the catalogue and the names of ids;
// - check { files: { animal, description } }: the check's findings as
//   readRaw leaves them (their buffers handed over), counts, report lines
//   and size, and the exhibit;
// - lines { from, to, files }: lines [from, to) of the report of the last
//   check, or of files checked again first when they are given;
// - ids { bytes }: the ids on the lines of bytes that the page names
//   (checker.js, idLines).
(function (ns) {
  "use strict";

  const ready = ns.checker.loadChecker();

  function check(checker, { files }) {
    const { report, raw, counts, checkMs } = checker.checkRaw(files.animal, files.description);
    const size = checker.readLines(report.lines, report.lines).start;
    const reply = { raw, counts, lines: report.lines, encoding: report.encoding, size, checkMs,
                    exhibit: checker.exhibit() };
    return [reply, ns.checker.buffersOf(raw)];
  }

  function lines(checker, { from, to, files }) {
    if (files) checker.checkRaw(files.animal, files.description);
    const slice = checker.readLines(from, to);
    return [slice, [slice.bytes.buffer]];
  }

  function ids(checker, { bytes }) {
    const found = checker.idLines(bytes);
    return [{ ids: found }, [found.buffer]];
  }

  const ops = {
    load: (checker) => [{ catalogue: checker.catalogue, names: checker.names }, []],
    check,
    lines,
    ids,
  };

  globalThis.onmessage = async ({ data }) => {
    try {
      const [reply, transfer] = ops[data.op](await ready, data);
      globalThis.postMessage({ id: data.id, ...reply }, transfer);
    } catch (error) {
      globalThis.postMessage({ id: data.id, error: String(error?.stack ?? error) });
    }
  };
})((globalThis.AnimalCheck ??= {}));
