// Where files come in: the two choosers, the drop zone (and a drop anywhere
// on the page, which would otherwise make the browser open the file), and
// the button that takes the description away again.
//
// onChoice gets { animal?, description? }: each key present replaces that
// file (null removes the description); a key left out keeps what was there.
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

  function watch({ animalInput, descriptionInput, clearButton, dropZone }, onChoice) {
    animalInput.addEventListener("change", () => {
      if (animalInput.files.length > 0) onChoice({ animal: animalInput.files[0] });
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
      const files = event.dataTransfer?.files ?? [];
      if (files.length === 0) return;
      const { animal, description, unused } = ns.pairing.pairDropped(files);
      showInChooser(animalInput, animal);
      showInChooser(descriptionInput, description);
      onChoice({ animal, description, unused });
    });
  }

  ns.fileInput = { watch, showInChooser };
})((globalThis.AnimalCheck ??= {}));
