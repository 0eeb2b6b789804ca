// Saving the animal file where the browser says whether it was saved: the
// File System Access API (Chromium) writes to a file the user picks in the
// save dialog, or back in place to a file the page opened through a handle
// (a drop, a folder). A download says nothing of the kind: a cancelled
// dialog or a refused download looks the same to the page as a saved one,
// so the page falls back to a download only where there is no such API,
// and then takes nothing as saved until the user says so.
(function (ns) {
  "use strict";

  const canPick = (window) => typeof window.showSaveFilePicker === "function";

  // Whether the page can save bytes so as to know they were saved, to
  // handle (null for none) or through the dialog.
  const knowsSaves = (window, handle) => handle !== null || canPick(window);

  // Writes bytes to handle, or to the file picked in the save dialog under
  // suggestedName. Must be called while the click that asked for it is
  // handled: the browser shows its dialog and asks its permission only
  // then. Resolves to { saved: true, handle, name } or { saved: false,
  // cancelled (the user closed the dialog), error (the browser's reason) }.
  function save(window, bytes, { handle = null, suggestedName }) {
    const asked = handle ? writable(handle) : window.showSaveFilePicker({ suggestedName });
    return Promise.resolve(asked).then(async (target) => {
      const stream = await target.createWritable();
      await stream.write(bytes);
      await stream.close();
      return { saved: true, handle: target, name: target.name };
    }).catch((error) => ({ saved: false, cancelled: error?.name === "AbortError", error: String(error?.message ?? error) }));
  }

  // A handle the page may write to: asked for once, as the browser wants.
  async function writable(handle) {
    const mode = { mode: "readwrite" };
    if (handle.queryPermission && await handle.queryPermission(mode) === "granted") return handle;
    if (handle.requestPermission && await handle.requestPermission(mode) !== "granted") {
      throw new DOMException(`The browser did not let the page write to ${handle.name}`, "NotAllowedError");
    }
    return handle;
  }

  ns.fileSave = { canPick, knowsSaves, save };
})((globalThis.AnimalCheck ??= {}));
