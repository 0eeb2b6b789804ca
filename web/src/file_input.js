// Where files come in: the two choosers, the drop zone (and a drop anywhere
// on the page, which would otherwise make the browser open the file), and
// the button that takes the description away again.
//
// onChoice gets { animal?, description? }: each key present replaces that
// file (null removes the description); a key left out keeps what was there.
// Several animal files at once, or a folder, are a pack instead: onChoice
// gets { pack, since }, pack a promise of every file found ({ file, path }),
// since the time of the drop.
(function (ns) {
  "use strict";

  // Shows a dropped file in its chooser too, so the page tells one story.
  function showInChooser(input, file) {
    if (!file) { input.value = ""; return; }
    try {
      const transfer = new DataTransfer();
      transfer.items.add(file);
      input.files = transfer.files;
    } catch {
      input.value = "";  // a browser that cannot set files just shows none
    }
  }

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
      return;
    }
    const reader = entry.createReader();
    for (let batch = await readBatch(reader); batch.length > 0; batch = await readBatch(reader)) {
      await Promise.all(batch.map((child) => filesIn(child, into)));
    }
  }

  // The entries of a drop must be taken while the drop event lasts; the
  // files in them can be read afterwards. Null when it is no pack.
  function packOf(transfer, files) {
    const entries = Array.from(transfer.items ?? [], (item) =>
      (item.kind === "file" && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null));
    const folder = entries.some((entry) => entry?.isDirectory);
    if (!folder && ns.pairing.animalCount(files) < 2) return null;
    if (!folder || entries.includes(null)) return Promise.resolve(Array.from(files, (file) => ({ file, path: file.name })));
    return (async () => {
      const found = [];
      for (const entry of entries) await filesIn(entry, found);
      return found;
    })();
  }

  function watch({ animalInput, descriptionInput, clearButton, dropZone }, onChoice) {
    animalInput.addEventListener("change", () => {
      const files = animalInput.files;
      if (ns.pairing.animalCount(files) > 1) {
        onChoice({ pack: Promise.resolve(Array.from(files, (file) => ({ file, path: file.name }))), since: performance.now() });
      } else if (files.length > 1) {
        // An animal file chosen with its description, in one go.
        const { animal, description, unused } = ns.pairing.pairDropped(files);
        showInChooser(descriptionInput, description);
        onChoice({ animal, description, unused });
      } else if (files.length > 0) {
        onChoice({ animal: files[0] });
      }
    });
    descriptionInput.addEventListener("change", () => {
      onChoice({ description: descriptionInput.files.length > 0 ? descriptionInput.files[0] : null });
    });
    clearButton.addEventListener("click", () => {
      descriptionInput.value = "";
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
    doc.addEventListener("dragover", (event) => {
      event.preventDefault();
      if (event.dataTransfer) event.dataTransfer.dropEffect = "copy";
    });
    doc.addEventListener("drop", (event) => {
      event.preventDefault();
      depth = 0;
      dropZone.classList.remove("dragging");
      const since = performance.now();
      const files = event.dataTransfer?.files ?? [];
      const pack = event.dataTransfer ? packOf(event.dataTransfer, files) : null;
      if (pack) { onChoice({ pack, since }); return; }
      if (files.length === 0) return;
      const { animal, description, unused } = ns.pairing.pairDropped(files);
      showInChooser(animalInput, animal);
      showInChooser(descriptionInput, description);
      onChoice({ animal, description, unused });
    });
  }

  ns.fileInput = { watch, showInChooser, filesIn, readFile };
})((globalThis.AnimalCheck ??= {}));
