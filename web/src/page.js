// The page itself: loads the checker, takes the files as they are chosen or
// dropped, runs the check on every new choice and on every pause in typing,
// and shows what it found.
//
// Choices are handled one after another in the order they were made, and
// each one that leaves an animal file in place is one check, as is each
// re-check of the edited file: body's data-checks counts them, and
// data-ready tells that the checker is loaded. The check always runs on the
// very bytes that "Save animal file" offers, in the checker's worker
// (checker_client.js), so that the page takes keys while it runs.
(function (ns) {
  "use strict";

  // Typing that stops this long is checked. A file whose check takes
  // longer waits as long as its last one took (up to kLongestPauseMs), so
  // that its check comes once a word is typed, not after every key of it,
  // and checks do not pile up behind each other.
  const kPauseMs = 150;
  const kLongestPauseMs = 2000;

  const $ = (id) => document.getElementById(id);
  // All the page holds, in one place:
  // - animal: { name, file (see editedFile), bytes, savedBytes (those known to be kept), savedAs (the
  //   name they were kept as), handle (to save in place, or null), handed (a download not yet known to
  //   be kept: { bytes, name }) }; description: { name, bytes };
  // - pack: its entries, each { path, files, animal, description, errors, warnings, notes, edited },
  //   and current, the index of the one open (its animal is state's animal);
  // - checker, once loaded, and names, the catalogue's names beside the file's ids;
  // - checks, how many checks were shown, and lastReport, the last report and its decoder;
  // - pause, the timer of the check after typing, and appliedFix, the fix whose re-check is on its way
  //   ({ fix, box }, box where its button was);
  // - droppedAt, the point of the drop being handled, if one is.
  const state = {
    animal: null, description: null, pack: [], current: null,
    checker: null, names: null, checks: 0, lastReport: null,
    pause: null, appliedFix: null, droppedAt: null,
  };
  const timings = (ns.timings = { readyMs: null, checkMs: null, showMs: null, packMs: null, recheckMs: null,
                                  pauseMs: null });
  const view = ns.fileView.create($("file-view"));
  const reportWindow = ns.reportWindow.create($("report"));

  const { plural } = ns.counts;
  const { name, said, listOf } = ns.names;
  // A message where the user acted (notice.js), besides the status line.
  const notice = ns.notice.create(document);
  // text: a string, or parts with names in them (see names.js). While a
  // drop is handled, the status is shown at the point of the drop too.
  const setStatus = (text) => {
    ns.names.fill($("status"), text);
    if (state.droppedAt) notice.show(state.droppedAt, text, "told", { over: true });
  };
  // The status, shown where the user acted too (where and options: see notice.show).
  const tell = (where, text, kind, options) => {
    ns.names.fill($("status"), text);
    notice.show(where, text, kind, options);
  };
  const findingLinks = ns.findingLinks.create({
    report: $("report"), notes: $("notes"), notesSection: $("notes-section"), explanation: $("explanation"),
    container: $("file-view"), view,
  }, { status: setStatus, fileName: () => state.animal.name, applyFix });

  // Compared once for each pair (a file of 64 MiB is compared often).
  let lastCompared = { a: null, b: null, same: true };
  function sameBytes(a, b) {
    if (a === b) return true;
    if (lastCompared.a === a && lastCompared.b === b) return lastCompared.same;
    let same = a.length === b.length;
    for (let i = 0; same && i < a.length; i += 1) same = a[i] === b[i];
    lastCompared = { a, b, same };
    return same;
  }
  const isEdited = () => state.animal !== null && !sameBytes(state.animal.bytes, state.animal.savedBytes);
  const editedOf = (animal) => animal.file !== undefined && !sameBytes(animal.bytes, animal.savedBytes);
  const anyEdited = () => isEdited() || state.pack.some((entry) => editedOf(entry.animal));

  // Over the editor: what was last refused (until the next edit goes in),
  // and a line the file's encoding cannot hold (until the next check).
  const editorMessages = { refused: "", unwritable: "", encoding: "" };
  function editorMessage(kind, text) {
    editorMessages[kind] = text;
    const shown = Object.values(editorMessages).filter((t) => t !== "").join(" ");
    $("editor-message").textContent = shown;
    $("editor-message").hidden = shown === "";
  }
  const clearEditorMessages = () => { editorMessage("refused", ""); editorMessage("unwritable", ""); };

  const readFile = ns.fileInput.readFile;

  // handle: the file's file system handle, to save it in place, or null.
  function openAnimal({ name, bytes, handle = null }) {
    const file = ns.editedFile.openFile(bytes);
    return { name, file, bytes, savedBytes: bytes, savedAs: null, handle, handed: null };
  }

  const showCounts = (errors, warnings, notes) => ns.counts.fillChips($("counts"), { errors, warnings, notes }, { bold: true });

  // The report with its counts and save link; resolves to the counts, of
  // every finding, and the file lines the report links to.
  async function showReport(result, stem) {
    const decode = ns.decoding.decoderFor(result.report.encoding);
    const linkedLines = await reportWindow.show(result.report, result.findings, decode);
    state.lastReport = { report: result.report, decode };
    const { errors, warnings, notes } = result.counts;
    showCounts(errors, warnings, notes);
    const found = errors + warnings + notes;
    const listed = result.findings.length;
    $("report-limit").hidden = listed === found;
    $("report-limit").textContent = listed === found ? "" : `The check found ${found.toLocaleString("en")} ` +
      `findings, too many to show each: the page marks, links and explains the first ${listed.toLocaleString("en")} ` +
      "(the errors and warnings in report order, then the notes) and shows the rest of the report as plain lines. " +
      "animal-lint lists every one with its lines.";
    await ns.reportActions.offerReport($("save-report"), result.report, stem);
    return { ...result.counts, linkedLines };
  }

  // The page cannot see whether the browser saved a download, only that it
  // was handed over: so it says under which name, and claims no more.
  function showFileName(animal) {
    // The very bytes handed over (each edit makes new ones; a file of 64 MiB is not compared again).
    const handed = animal.handed?.bytes === animal.bytes && isEdited();
    const shown = handed ? said` (downloaded as ${name(animal.handed.name)}, not known to be kept)`
      : isEdited() ? [" (edited, not saved)"]
      : animal.savedAs ? said` (saved as ${name(animal.savedAs)})` : [];
    ns.names.fill($("file-name"), [name(animal.name), ...shown]);
    $("kept").hidden = !handed;
  }

  // A file saved as UTF-16 is shown byte by byte, every other one a zero
  // byte, and the checker reads nothing of it as written: the editor says
  // so with the checker's own note and mend. "" for any other file.
  function utf16Message(result) {
    const finding = result.findings.find((f) => f.code === "utf16-file");
    if (!finding) return "";
    const entry = state.checker.catalogue.find((e) => e.code === finding.code);
    const message = ns.decoding.decoderFor(state.animal.file.encoding)(finding.message);
    return `${message} The editor shows its bytes one by one, each zero byte as \u2400. ${entry?.fix ?? ""}`.trim();
  }

  // utf16: the file is UTF-16 text, which the page shows byte by byte.
  function describeFile(animal, linkedLines, notedLines, utf16) {
    const rows = ns.editedFile.lineCount(animal.file);
    const lines = ns.editedFile.isEmpty(animal.file, rows - 1) ? rows - 1 : rows;
    const notEdited = view.notEdited();
    const cut = notEdited ? ` Line ${notEdited.line} is ${notEdited.length} characters long: the page shows the first ` +
      `${notEdited.shown} characters of each such line, and does not edit this file.` : "";
    const pictures = animal.file.holdsPictures
      ? " It holds control symbols (such as \u2400) as characters: in a line you edit, each is saved as the control it stands for."
      : "";
    showFileName(animal);
    const marked = [[linkedLines, "\u25B2 drew a warning"], [notedLines, "\u25CF drew a note"]]
      .filter(([set]) => set.size > 0).map(([set, what]) => `; ${plural(set.size, "line")} marked ${what}`).join("");
    const readAs = utf16 ? "UTF-16 text, shown byte by byte (see below)" : `read as ${ns.decoding.label[animal.file.encoding]}`;
    $("file-note").textContent = `${plural(lines, "line")}, ${readAs}` +
        `${marked}.${pictures}${cut}`;
  }

  // The check of the animal file's bytes as they are now, the very bytes
  // that "Save animal file" then offers; it runs in the checker's worker.
  function checkAnimal() {
    const { animal, description } = state;
    ns.reportActions.offerDownload($("save-animal"), animal.bytes, animal.name);
    return state.checker.check(animal.bytes, description ? description.bytes : null);
  }

  const checkAndShow = async (options) => showResult(await checkAnimal(), options);

  // Shows a check of the animal file: a new file is opened in the editor
  // too, an edited one is left as the user has it.
  async function showResult(result, { opened, unused }) {
    const { animal, description } = state;
    const started = performance.now();
    // A new file's report is read from its start; a re-check stays where the
    // reader is. What was told over the last file's page goes with it.
    if (opened) {
      $("report").scrollTop = 0;
      notice.hide();
    }
    const shown = await showReport(result, ns.pairing.stemOf(animal.name));
    ns.exhibitView.show($("exhibit-view"), result.exhibit, animal.name);
    if (opened) view.open(animal.file, shown.linkedLines);
    else view.showMarks(shown.linkedLines);
    const noted = findingLinks.update(result, animal.file, ns.decoding.decoderFor(animal.file.encoding),
                                      state.checker.catalogue, opened);
    const utf16 = utf16Message(result);
    describeFile(animal, shown.linkedLines, noted, utf16 !== "");
    editorMessage("encoding", utf16);
    $("results").hidden = false;
    // The names beside ids follow the editor's text, which is the file's
    // when the editor holds all of it.
    await state.names.update();
    const withDescription = description ? said` with ${name(description.name)}` : "";
    const ignored = notUsed(unused);
    const counted = `${plural(shown.errors, "error")}, ${plural(shown.warnings, "warning")}` +
      `${shown.notes > 0 ? `, ${plural(shown.notes, "note")}` : ""}`;
    setStatus([said`Checked ${name(animal.name)}${isEdited() ? " as edited" : ""}${withDescription}${ignored}: `,
      `${counted}.`]);
    if (state.appliedFix) {
      // Over the fix's button, so that what the re-check moved there is not clicked next.
      const { fix, box } = state.appliedFix;
      tell(box, [name(ns.textCodec.realText(fix.label)), `: done, and checked again: ${plural(shown.errors, "error")}, ` +
                 `${plural(shown.warnings, "warning")}, ${plural(shown.notes, "note")}. Ctrl+Z takes it back.`], "done",
           { over: true });
      state.appliedFix = null;
    }
    if (state.current !== null) {
      const entry = state.pack[state.current];
      Object.assign(entry, { errors: shown.errors, warnings: shown.warnings, notes: shown.notes, edited: isEdited() });
      ns.packView.showEntry($("pack-list"), state.current, entry);
    }
    timings.checkMs = result.checkMs;
    timings.showMs = performance.now() - started;
    state.checks += 1;
    document.body.dataset.checks = String(state.checks);
  }

  // The edited file's bytes, from the editor's lines; false when a
  // character the encoding cannot hold (one an input method put there)
  // stops them, and Save with them.
  function takeEdits() {
    state.pause = null;
    const { animal } = state;
    view.sync();
    const refused = ns.editedFile.firstRefused(animal.file);
    if (refused) {
      ns.reportActions.withdrawDownload($("save-animal"));
      const held = `${ns.textCodec.nameOf(refused.character)}, which ${ns.decoding.label[animal.file.encoding]} cannot hold`;
      editorMessage("unwritable", `Line ${refused.line} holds ${held}: take it out to check and save the file.`);
      setStatus([said`Not checked: line ${refused.line} of ${name(animal.name)} holds ${held}. `,
                 "The report is of the file before that."]);
      return false;
    }
    editorMessage("unwritable", "");
    animal.bytes = ns.editedFile.bytesOf(animal.file);
    return true;
  }

  // The edited file's bytes, checked.
  async function checkEdited(unused = []) {
    state.pause = null;
    if (!state.animal) return;
    const started = performance.now();
    if (!takeEdits()) return;
    await checkAndShow({ opened: false, unused });
    timings.recheckMs = performance.now() - started;
  }

  // The keys typed in the last pause are part of the file before it is
  // left or replaced: checked now, within the step that replaces it.
  function flushTyping() {
    if (state.pause === null) return Promise.resolve();
    clearTimeout(state.pause);
    return checkEdited();
  }

  // The same where nothing may wait (leaving the page, following the save
  // link): the bytes at once, offered to save, and their check after.
  function takeTyping() {
    if (state.pause === null) return;
    clearTimeout(state.pause);
    if (!takeEdits()) return;
    ns.reportActions.offerDownload($("save-animal"), state.animal.bytes, state.animal.name);
    showFileName(state.animal);
    enqueue(() => checkAndShow({ opened: false }));
  }

  // Edits not saved go only when the user says so; those of a file in the
  // pack stay with it while it is not open.
  const mayReplace = () => !isEdited() || state.current !== null ||
    window.confirm(`${ns.names.plainName(state.animal.name)} has edits that are not saved. Open the other file all the same?`);
  const mayDropPack = () => !anyEdited() ||
    window.confirm("Some files have edits that are not saved. Open the new files all the same?");

  // Every animal file of the pack is checked and listed, worst first
  // (errors, then warnings, then path); none is opened until chosen.
  async function applyPack(choice) {
    let found;
    try {
      found = await choice.pack;
    } catch (error) {
      setStatus(error.parts ?? error.message);
      return;
    }
    await flushTyping();
    if (!mayDropPack()) return;
    const { entries, unused, unpairable } = await ns.pack.checkPack(found, state.checker.check);
    state.pack = entries;
    // A file of the old pack that is open stays open, as a file of its own.
    state.current = null;
    ns.packView.renderPack($("pack-list"), state.pack, (index) => enqueue(() => openEntry(index)));
    $("pack").hidden = false;
    const described = state.pack.filter((entry) => entry.description).length;
    ns.names.fill($("pack-note"), [`${plural(state.pack.length, "animal file")}, ${described} with a description, ` +
      "worst first. Choose one to see its report and edit it.",
      unpairable.length > 0 ? [" Not paired, as files of the same name came without their folders (drop the ",
                               said`folders to pair them): ${namesOf(unpairable)}.`] : "",
      unused.length > 0 ? said` Not used: ${namesOf(unused)}.` : ""]);
    timings.packMs = performance.now() - choice.since;
    setStatus(`Checked ${plural(state.pack.length, "animal file")}.`);
    document.body.dataset.packs = String(Number(document.body.dataset.packs ?? 0) + 1);
  }

  async function openEntry(index) {
    await flushTyping();
    const entry = state.pack[index];
    if (entry.tooBig) return tooBig(entry.files.description && ns.fileInput.tooBig(entry.files.description)
      ? entry.files.description : entry.files.animal);
    if (state.current === null && !mayReplace()) return;
    if (entry.animal.file === undefined) entry.animal = { ...openAnimal(entry.animal), savedBytes: entry.animal.savedBytes };
    state.animal = entry.animal;
    state.description = entry.description;
    state.current = index;
    ns.fileInput.showInChooser($("animal"), entry.files.animal);
    ns.fileInput.showInChooser($("description"), entry.files.description);
    $("clear-description").hidden = state.description === null;
    ns.packView.markCurrent($("pack-list"), index);
    clearEditorMessages();
    await checkAndShow({ opened: true });
  }

  const namesOf = (files) => listOf(files.map((f) => f.name));
  const notUsed = (unused) => (unused && unused.length > 0 ? said` (not used: ${namesOf(unused)})` : "");

  // A file too big to open, said so of; the command line checks any size.
  function tooBig(file) {
    setStatus([said`${name(file.name)} is ${file.size.toLocaleString("en")} bytes, more than the `,
               `${ns.fileInput.kMaxBytes >> 20} MiB the page opens. The command line checks a file of any size ` +
               "(animal-check FILE)."]);
  }

  function refuseFiles(refused) {
    const [one, ...more] = refused;
    setStatus([said`${more.length > 0 ? namesOf(refused) : name(one.name)}: not opened, as the page opens `,
               "only animal files (.uca or .ai) and descriptions (.txt)."]);
  }

  // A new animal file, and with it its description when one came along or
  // was chosen before any animal file, waiting for one: the description of
  // the file open before is that file's, and goes with it, as do its edits
  // if they may.
  async function chooseAnimal(choice) {
    await flushTyping();
    if (!mayReplace()) return;
    const waiting = state.animal === null && state.description !== null;
    state.current = null;
    ns.packView.markCurrent($("pack-list"), null);
    const handle = (await choice.animalHandle) ?? null;
    state.animal = choice.animal ? openAnimal({ ...(await readFile(choice.animal)), handle }) : null;
    if (choice.description) {
      await takeDescription(choice.description);
    } else if (!waiting) {
      ns.fileInput.showInChooser($("description"), null);
      await takeDescription(null);
    }
    if (state.animal) {
      clearEditorMessages();
      clearTimeout(state.pause);
      state.pause = null;
      await checkAndShow({ opened: true, unused: choice.unused });
    } else {
      waitForAnimal(choice.unused);
    }
  }

  // A description alone: the file open is checked with it as the editor
  // holds the file now.
  async function chooseDescription(choice) {
    await takeDescription(choice.description);
    if (!state.animal) return waitForAnimal(choice.unused);
    clearTimeout(state.pause);
    state.pause = null;
    await checkEdited(choice.unused);
  }

  async function takeDescription(file) {
    state.description = file ? await readFile(file) : null;
    $("clear-description").hidden = state.description === null;
    if (state.current !== null) state.pack[state.current].description = state.description;
  }

  function waitForAnimal(unused) {
    $("clear-description").hidden = state.description === null;
    if (state.description) {
      setStatus(said`Description ${name(state.description.name)} chosen${notUsed(unused)}; now choose the animal file.`);
    }
  }

  // One handler for each kind of choice the choosers and drops make; what a
  // drop brings is told at its point too.
  async function applyChoice(choice) {
    state.droppedAt = choice.at ?? null;
    try {
      await applyEachChoice(choice);
    } finally {
      state.droppedAt = null;
    }
  }

  async function applyEachChoice(choice) {
    if ("pack" in choice) return applyPack(choice);
    const big = [choice.animal, choice.description].find(ns.fileInput.tooBig);
    if (big) return tooBig(big);
    if ("refused" in choice) return refuseFiles(choice.refused);
    if ("animal" in choice) return chooseAnimal(choice);
    return chooseDescription(choice);
  }

  // A fix is one edit in the editor, checked at once rather than after the
  // pause; only where the editor holds the whole file, whose lines it numbers.
  // button: the fix's, whose place the outcome is told at. A fix refused as
  // its line changed since the check is told there until the user acts; the
  // line is checked at once, so that its fixes are for the line as it is.
  function applyFix(fix, button) {
    const { left, top, width, height } = button.getBoundingClientRect();
    const box = { left, top, width, height };
    if (!view.holdsWhole()) {
      tell(box, `The page mends files of up to ${ns.fileView.kWhole} lines; mend line ${fix.line} by hand.`, "refused",
           { over: true });
      return;
    }
    if (!ns.fixes.applyFix(view.editor, fix)) {
      takeTyping();
      tell(box, `Line ${fix.line} has changed since the last check, so this fix was not made. The line is checked ` +
                "again: look at its fixes afresh.", "refused", { over: true });
      return;
    }
    clearTimeout(state.pause);
    state.pause = null;
    state.appliedFix = { fix, box };
    enqueue(checkEdited);
  }

  let queue = ns.checkerClient.start($("checker-worker").textContent).then((loaded) => {
    state.checker = loaded;
    state.names = ns.idNames.create($("file-view"), state.checker.names, {
      holdsWhole: view.holdsWhole,
      bytesNow: () => (ns.editedFile.firstRefused(state.animal.file) ? null : ns.editedFile.bytesOf(state.animal.file)),
      idLines: (bytes) => state.checker.idLines(bytes),
    });
    timings.readyMs = performance.now();
    document.body.dataset.ready = "true";
    setStatus("Ready. Drop an animal file on this page or choose one.");
  }, (error) => {
    setStatus(`The checker could not be loaded in this browser: ${error}`);
    throw error;
  });
  const enqueue = (step) => {
    queue = queue.then(step).catch((error) => setStatus(`Something went wrong: ${error}`));
  };

  ns.fileInput.watch({
    animalInput: $("animal"),
    descriptionInput: $("description"),
    clearButton: $("clear-description"),
    dropZone: $("drop-zone"),
    textArea: $("editor"),
  }, (choice) => enqueue(() => applyChoice(choice)));

  // The bundled example, as a new animal file with its description.
  function templateFile(id) {
    const element = $(id);
    return new File([Uint8Array.from(atob(element.textContent.trim()), (c) => c.charCodeAt(0))], element.dataset.name);
  }
  $("start-template").addEventListener("click", (event) => {
    // The second click of a double click opens nothing more.
    if (event.detail > 1) return;
    const animal = templateFile("template-animal");
    const description = templateFile("template-description");
    ns.fileInput.showInChooser($("animal"), animal);
    ns.fileInput.showInChooser($("description"), description);
    enqueue(() => applyChoice({ animal, description }));
  });

  // Each edit changes the file's lines at once; the check waits for a pause.
  view.watchEdits(() => {
    editorMessage("refused", "");
    clearTimeout(state.pause);
    timings.pauseMs = Math.min(kLongestPauseMs, Math.max(kPauseMs, timings.recheckMs ?? timings.checkMs ?? 0));
    state.pause = setTimeout(() => enqueue(() => checkEdited()), timings.pauseMs);
  });
  view.refuseOutside(() => state.animal?.file.encoding ?? "utf-8", (character, how) => {
    const encoding = `${ns.decoding.label[state.animal.file.encoding]}, the encoding of this file, cannot hold it`;
    const text = how === "typed" ? `${ns.textCodec.nameOf(character)} was not typed: ${encoding}.`
      : `The ${how === "pasted" ? "paste" : "drop"} was not put in: it holds ${ns.textCodec.nameOf(character)}, and ${encoding}.`;
    editorMessage("refused", text);
    setStatus(text);
  });

  view.watchStops((text) => editorMessage("refused", text));

  // Nothing is kept anywhere, so leaving with edits not saved loses them.
  window.addEventListener("beforeunload", (event) => {
    takeTyping();
    if (!anyEdited()) return;
    event.preventDefault();
    event.returnValue = "";
  });

  // The file open is kept as bytes (saved, or a download the user says is
  // kept) under name: it is no longer edited until the next edit.
  function markKept(animal, bytes, savedAs) {
    animal.savedBytes = bytes;
    animal.savedAs = savedAs;
    animal.handed = null;
    showFileName(animal);
    const index = state.pack.findIndex((entry) => entry.animal === animal);
    if (index !== -1) {
      state.pack[index].edited = editedOf(animal);
      ns.packView.showEntry($("pack-list"), index, state.pack[index]);
    }
  }

  // Saved where the browser tells whether it was (file_save.js): to the
  // file's own handle, or through the save dialog; told at the button.
  function saveKnowingly(animal, link) {
    const bytes = animal.bytes;
    const box = link.getBoundingClientRect();
    ns.fileSave.save(window, bytes, { handle: animal.handle, suggestedName: link.download }).then((outcome) => {
      if (outcome.saved) {
        animal.handle = outcome.handle;
        markKept(animal, bytes, outcome.name);
        tell(box, said`${name(animal.name)} is saved as ${name(outcome.name)}.`, "done");
      } else {
        tell(box, [said`${name(animal.name)} is not saved: `, outcome.cancelled ? "the save was cancelled."
          : `the browser did not save it (${outcome.error}).`, " The edits are only here, on this page."], "refused");
      }
    });
  }

  // The link is brought up to the last key before the browser follows it.
  // Where the browser can say whether a save happened, the page saves that
  // way; a download it cannot see the end of, so it asks on leaving until
  // the user says the file is kept.
  $("save-animal").addEventListener("click", (event) => {
    takeTyping();
    const link = $("save-animal");
    const { animal } = state;
    if (!animal || !link.hasAttribute("href")) { event.preventDefault(); return; }
    if (ns.fileSave.knowsSaves(window, animal.handle ?? null)) {
      event.preventDefault();
      saveKnowingly(animal, link);
      return;
    }
    animal.handed = { bytes: animal.bytes, name: link.download };
    showFileName(animal);
    tell(link, [said`${name(animal.name)} was handed to the browser as ${name(link.download)}, for its downloads. `,
                "The page cannot see whether it was saved: once it is with your downloads, choose \u201cIt is kept\u201d, ",
                "and the page stops asking before you leave it."]);
  });

  $("kept").addEventListener("click", () => {
    const { animal } = state;
    if (!animal?.handed) return;
    const { bytes, name: keptAs } = animal.handed;
    const box = $("kept").getBoundingClientRect();  // before the button goes
    markKept(animal, bytes, keptAs);
    tell(box, said`${name(keptAs)} is kept.`, "done");
  });

  $("save-report").addEventListener("click", (event) => {
    // A large report's first click is held back until its blob is made.
    if (event.defaultPrevented) return;
    tell($("save-report"), said`The report was handed to the browser as ${name($("save-report").download)}, for its downloads.`);
  });

  // A text of the report's size is made to copy it, and the clipboard
  // copies it again: beyond this the tab would run short of memory.
  const kCopyBytes = 64 << 20;
  $("copy-report").addEventListener("click", async () => {
    if (!state.lastReport) return;
    const { report, decode } = state.lastReport;
    if (report.size > kCopyBytes) {
      setStatus(`The report is ${report.size.toLocaleString("en")} bytes, more than the 64 MiB the page copies: ` +
                "Save report saves it whole.");
      return;
    }
    const copied = await ns.reportActions.copyText(document, decode(await report.bytes()));
    tell($("copy-report"), copied ? "The report is copied." : "The browser did not allow copying; select the report and copy it.",
         copied ? "done" : "refused");
  });
})((globalThis.AnimalCheck ??= {}));
