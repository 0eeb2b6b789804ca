// The page itself: loads the checker, takes the files as they are chosen or
// dropped, runs the check on every new choice and shows what it found.
//
// Choices are handled one after another in the order they were made, and
// each one that leaves an animal file in place is one check: body's
// data-checks counts them, and data-ready tells that the checker is loaded.
(function (ns) {
  "use strict";

  const $ = (id) => document.getElementById(id);
  const state = { animal: null, description: null };  // { name, bytes } each
  const timings = (ns.timings = { readyMs: null, checkMs: null, showMs: null });
  let checker = null;
  let checks = 0;
  let lastReportText = "";

  const plural = (count, word) => `${count} ${word}${count === 1 ? "" : "s"}`;
  const setStatus = (text) => { $("status").textContent = text; };

  async function readFile(file) {
    return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  }

  function showCounts(errors, warnings) {
    const counts = $("counts");
    counts.replaceChildren();
    for (const [kind, count] of [["error", errors], ["warning", warnings]]) {
      const item = document.createElement("span");
      item.className = `count ${kind}${count === 0 ? " none" : ""}`;
      const number = document.createElement("strong");
      number.textContent = String(count);
      item.append(number, ` ${kind}${count === 1 ? "" : "s"}`);
      counts.append(item);
    }
  }

  // The report with its counts and save link; returns what renderReport found.
  function showReport(result, stem) {
    const decode = ns.decoding.decoderFor(ns.decoding.encodingOf(result.report));
    const shown = ns.reportView.renderReport($("report"), result.report, result.marks, decode);
    lastReportText = decode(result.report);
    showCounts(shown.errors, shown.warnings);
    ns.reportActions.offerSave($("save-report"), result.report, stem);
    return shown;
  }

  function showFile(animal, linkedLines) {
    const encoding = ns.decoding.encodingOf(animal.bytes);
    const lines = ns.fileView.renderFile($("file-view"), animal.bytes, ns.decoding.decoderFor(encoding), linkedLines);
    $("file-name").textContent = animal.name;
    $("file-note").textContent = `${plural(lines, "line")}, read as ${ns.decoding.label[encoding]}` +
        (linkedLines.size > 0 ? `; ${plural(linkedLines.size, "line")} marked \u25B2 drew a warning.` : ".");
  }

  function checkAndShow(unused) {
    const { animal, description } = state;
    const result = checker.check(animal.bytes, description ? description.bytes : null);
    const started = performance.now();
    const shown = showReport(result, ns.pairing.stemOf(animal.name));
    showFile(animal, shown.linkedLines);
    $("results").hidden = false;
    const withDescription = description ? ` with ${description.name}` : "";
    const ignored = unused && unused.length > 0 ? ` (not used: ${unused.map((f) => f.name).join(", ")})` : "";
    setStatus(result.failed
      ? `${animal.name} could not be read to its end.`
      : `Checked ${animal.name}${withDescription}${ignored}: ${plural(shown.errors, "error")}, ` +
        `${plural(shown.warnings, "warning")}.`);
    timings.checkMs = result.checkMs;
    timings.showMs = performance.now() - started;
    checks += 1;
    document.body.dataset.checks = String(checks);
  }

  async function applyChoice(choice) {
    if ("animal" in choice) state.animal = choice.animal ? await readFile(choice.animal) : null;
    if ("description" in choice) state.description = choice.description ? await readFile(choice.description) : null;
    $("clear-description").hidden = state.description === null;
    if (state.animal) {
      checkAndShow(choice.unused);
    } else if (state.description) {
      setStatus(`Description ${state.description.name} chosen; now choose the animal file.`);
    }
  }

  function showLine(number) {
    const found = ns.fileView.goToLine($("file-view"), number);
    setStatus(found ? `Line ${number} of ${state.animal.name} is highlighted.` : `The file has no line ${number}.`);
  }

  let queue = ns.checker.loadChecker().then((loaded) => {
    checker = loaded;
    timings.readyMs = performance.now();
    document.body.dataset.ready = "true";
    setStatus("Ready. Drop an animal file on this page or choose one.");
  }, (error) => {
    setStatus(`The checker could not be loaded in this browser: ${error}`);
    throw error;
  });

  ns.fileInput.watch({
    animalInput: $("animal"),
    descriptionInput: $("description"),
    clearButton: $("clear-description"),
    dropZone: $("drop-zone"),
  }, (choice) => {
    queue = queue.then(() => applyChoice(choice)).catch((error) => setStatus(`Something went wrong: ${error}`));
  });

  $("report").addEventListener("click", (event) => {
    const link = event.target.closest("a[data-line]");
    if (!link) return;
    event.preventDefault();
    showLine(Number(link.dataset.line));
  });

  $("copy-report").addEventListener("click", async () => {
    const copied = await ns.reportActions.copyText(document, lastReportText);
    setStatus(copied ? "The report is copied." : "The browser did not allow copying; select the report and copy it.");
  });
})((globalThis.AnimalCheck ??= {}));
