// Where files come in: the two choosers, the drop zone (and a drop anywhere
// on the page, which would otherwise make the browser open the file), and
// the button that takes the description away again.
//
// onChoice gets { animal?, description?, unused? }: each key present
// replaces that file (null removes the description); a key left out keeps
// what was there. A .txt alone is a description, for the animal file open;
// files that are neither animal file nor description give { refused }.
// Several animal files at once, or a folder, are a pack instead: onChoice
// gets { pack, since }, pack a promise of every file found ({ file, path }),
// since the time of the drop. A drop's choice has at, its point in the
// window, and an animal file dropped has animalHandle, a promise of its file
// system handle (or null).
(function (ns) {
  "use strict";

  // The file each chooser shows, to show again when a choice is refused.
  const shown = new WeakMap();

  // What a chooser holds, in the page's own words beside its button
  // (#ID-chosen): the name of its file, or how many it holds.
  function showChosen(input, files = input.files) {
    const chosen = input.ownerDocument.getElementById(`${input.id}-chosen`);
    if (!chosen) return;
    if (files.length === 1) ns.names.fill(chosen, [ns.names.name(files[0].name)]);
    else chosen.textContent = files.length === 0 ? "No file chosen" : `${files.length} files`;
  }

  // Shows a dropped file in its chooser too, so the page tells one story.
  function showInChooser(input, file) {
    shown.set(input, file ?? null);
    showChosen(input, file ? [file] : []);
    if (!file) { input.value = ""; return; }
    try {
      const transfer = new DataTransfer();
      transfer.items.add(file);
      input.files = transfer.files;
    } catch {
      input.value = "";  // a browser that cannot set files just shows none
    }
  }

  // The largest file the page opens: up to it, the tab stays under 1.5 GB
  // and the report comes within seconds; the command line takes any size.
  const kMaxBytes = 64 << 20;
  const tooBig = (file) => file !== null && file !== undefined && file.size > kMaxBytes;

  // A file's name and bytes, as the checker takes them.
  async function readFile(file) {
    return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  }

  const entryFile = (entry) => new Promise((resolve, reject) => entry.file(resolve, reject));
  const readBatch = (reader) => new Promise((resolve, reject) => reader.readEntries(resolve, reject));

  // Every file in entry (a file, or a folder and all below it); a folder
  // gives its entries in batches until one comes back empty.
  async function filesIn(entry, into) {
    if (entry.isFile) {
      into.push({ file: await entryFile(entry), path: entry.fullPath.replace(/^\//, "") });
      return into;
    }
    const reader = entry.createReader();
    for (let batch = await readBatch(reader); batch.length > 0; batch = await readBatch(reader)) {
      await Promise.all(batch.map((child) => filesIn(child, into)));
    }
    return into;
  }

  // The same through a file system handle, under path; each file keeps its
  // handle, through which it can be saved in place.
  async function filesInHandle(handle, path, into) {
    if (handle.kind === "file") {
      into.push({ file: await handle.getFile(), path, handle });
      return into;
    }
    for await (const child of handle.values()) await filesInHandle(child, `${path}/${child.name}`, into);
    return into;
  }

  // The entries and handles of a drop must be taken while the drop event
  // lasts; the files in them can be read afterwards. Chromium will not read
  // a folder's entries in a page opened from disk (file://), so a folder is
  // read through its handle where the browser has them, and through its
  // entries where not. Null when it is no pack.
  function packOf(transfer, files) {
    const items = Array.from(transfer.items ?? []).filter((item) => item.kind === "file");
    const entries = items.map((item) => (item.webkitGetAsEntry ? item.webkitGetAsEntry() : null));
    const folder = entries.some((entry) => entry?.isDirectory);
    if (!folder && ns.pairing.animalCount(files) < 2) return null;
    if (!folder || entries.includes(null)) return Promise.resolve(looseFiles(files));
    const handles = items.map((item) => (item.getAsFileSystemHandle ? item.getAsFileSystemHandle().catch(() => null) : null));
    return (async () => {
      const found = [];
      for (const [i, entry] of entries.entries()) {
        const handle = await handles[i];
        let files = null;
        if (handle) files = await filesInHandle(handle, handle.name, []).then((part) => part, () => null);
        if (!files) {
          files = await filesIn(entry, []).catch((error) => {
            const told = new Error(`The browser did not let the page read ${entry.name}`);
            told.parts = [ns.names.said`The browser did not let the page read ${ns.names.name(entry.name)} (${error.message}). `,
                          "Drop the files in it instead, or choose them with the animal file button."];
            throw told;
          });
        }
        for (const file of files) found.push(file);
      }
      return found;
    })();
  }

  // The handle of one dropped file (file, of files), where the browser gives
  // handles: asked for while the drop event lasts, it resolves to null
  // where there is none.
  function handleOf(transfer, files, file) {
    const items = Array.from(transfer.items ?? []).filter((item) => item.kind === "file");
    const item = items.length === files.length ? items[Array.from(files).indexOf(file)] : null;
    if (!item?.getAsFileSystemHandle) return Promise.resolve(null);
    return item.getAsFileSystemHandle().then((handle) => (handle?.kind === "file" ? handle : null), () => null);
  }

  // Loose files as a pack's: a path only where the browser gives one.
  const looseFiles = (files) => Array.from(files, (file) => ({ file, path: file.webkitRelativePath || file.name }));

  // What loose files that are no pack ask for, shown in the choosers.
  function choiceOf(files, { animalInput, descriptionInput }) {
    const { animal, description, unused } = ns.pairing.pairDropped(files);
    if (!animal && !description) {
      showInChooser(animalInput, shown.get(animalInput));
      return { refused: Array.from(files) };
    }
    showInChooser(animalInput, animal ?? shown.get(animalInput));
    if (animal || description) showInChooser(descriptionInput, description);
    return animal ? { animal, description, unused } : { description, unused };
  }

  // textArea: where text (not files) dragged in is the browser's to drop,
  // as typed text is.
  function watch({ animalInput, descriptionInput, clearButton, dropZone, textArea }, onChoice) {
    const inputs = { animalInput, descriptionInput };
    animalInput.addEventListener("change", () => {
      const files = animalInput.files;
      showChosen(animalInput);
      if (ns.pairing.animalCount(files) > 1) {
        onChoice({ pack: Promise.resolve(looseFiles(files)), since: performance.now() });
      } else if (files.length === 1 && ns.pairing.isAnimalName(files[0].name)) {
        // Each chooser changes its own file only.
        shown.set(animalInput, files[0]);
        onChoice({ animal: files[0] });
      } else if (files.length > 0) {
        // An animal file chosen with its description in one go, or a description.
        onChoice(choiceOf(files, inputs));
      }
    });
    descriptionInput.addEventListener("change", () => {
      const file = descriptionInput.files.length > 0 ? descriptionInput.files[0] : null;
      shown.set(descriptionInput, file);
      showChosen(descriptionInput);
      onChoice({ description: file });
    });
    clearButton.addEventListener("click", () => {
      showInChooser(descriptionInput, null);
      onChoice({ description: null });
    });

    const doc = dropZone.ownerDocument;
    let depth = 0;
    const carriesFiles = (event) => Array.from(event.dataTransfer?.types ?? []).includes("Files");
    doc.addEventListener("dragenter", (event) => {
      if (!carriesFiles(event)) return;
      depth += 1;
      dropZone.classList.add("dragging");
    });
    doc.addEventListener("dragleave", () => {
      depth = Math.max(0, depth - 1);
      if (depth === 0) dropZone.classList.remove("dragging");
    });
    const textDrop = (event) => !carriesFiles(event) && textArea?.contains(event.target);
    doc.addEventListener("dragover", (event) => {
      if (textDrop(event)) return;
      event.preventDefault();
      if (event.dataTransfer) event.dataTransfer.dropEffect = "copy";
    });
    doc.addEventListener("drop", (event) => {
      if (textDrop(event)) return;
      event.preventDefault();
      depth = 0;
      dropZone.classList.remove("dragging");
      const since = performance.now();
      const files = event.dataTransfer?.files ?? [];
      const pack = event.dataTransfer ? packOf(event.dataTransfer, files) : null;
      const at = { x: event.clientX, y: event.clientY };
      if (pack) { onChoice({ pack, since, at }); return; }
      if (files.length === 0) return;
      const choice = choiceOf(files, inputs);
      if (choice.animal) choice.animalHandle = handleOf(event.dataTransfer, files, choice.animal);
      onChoice({ ...choice, at });
    });
  }

  ns.fileInput = { watch, showInChooser, filesIn, readFile, kMaxBytes, tooBig };
})((globalThis.AnimalCheck ??= {}));
