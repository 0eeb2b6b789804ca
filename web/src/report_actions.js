// What a modder can do with the report and the file: save their exact
// bytes, or copy the report's text. A save link is a blob: link to the very
// bytes given, so nothing leaves the page.
(function (ns) {
  "use strict";

  // Browsers cancel a download whose name the disk cannot take (Chromium
  // on Linux: over 244 bytes, as it first writes NAME.crdownload) and
  // change characters that Windows forbids or that hide or reorder text.
  // The name offered is one they keep as it is, so that the page can say
  // under which name the file went: those characters are "_", and a long
  // stem is cut to leave the whole name at most kNameBytes of UTF-8.
  const kNameBytes = 200;
  const unsafe = /[\u0000-\u001f\u007f-\u009f\p{Cf}\p{Zl}\p{Zp}\\/:*?"<>|]/gu;
  const utf8Length = (text) => new TextEncoder().encode(text).length;

  // ending: what the name must end with (by default its extension).
  function saveableName(name, fallback, ending = null) {
    const safe = name.replace(unsafe, "_").replace(/^[\s.]+|[\s.]+$/gu, "");
    const dot = safe.lastIndexOf(".");
    const kept = ending ?? (dot > 0 && safe.length - dot <= 16 ? safe.slice(dot) : "");
    const stem = safe.endsWith(kept) ? safe.slice(0, safe.length - kept.length) : safe;
    let room = kNameBytes - utf8Length(kept);
    let cut = "";
    for (const character of stem) {
      room -= utf8Length(character);
      if (room < 0) break;
      cut += character;
    }
    if (cut !== stem) cut = cut.replace(/[\s.]+$/u, "");
    return cut === "" ? fallback : cut + kept;
  }

  // Offers bytes under a saveable form of name; returns the name offered.
  // fallback: the name when nothing of name can be kept; type: the bytes' kind.
  function offerDownload(link, bytes, name, { fallback = "animal.uca", ending = null,
                                              type = "application/octet-stream" } = {}) {
    if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = saveableName(name, fallback, ending);
    link.removeAttribute("aria-disabled");
    return link.download;
  }

  // A link with nothing right to save: it stays in its place, but leads nowhere.
  function withdrawDownload(link) {
    pending.delete(link);
    if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);
    link.removeAttribute("href");
    link.setAttribute("aria-disabled", "true");
  }

  // A report up to this size is made ready to save with each check; a
  // larger one (a file dense with warnings can give a gigabyte) only when
  // the link is followed, since most re-checks are never saved.
  const kReadyBytes = 16 << 20;
  const pending = new WeakMap();  // link: the report it is to save when followed
  const listening = new WeakSet();

  // The report's blob is read from the checker a part at a time, so the
  // first click is held back until it is made, and the link then followed.
  function prepareOnClick(link) {
    if (listening.has(link)) return;
    listening.add(link);
    // Capturing, so that the browser does not follow the link before the blob is there.
    link.addEventListener("click", (event) => {
      const report = pending.get(link);
      if (!report) return;
      event.preventDefault();
      pending.delete(link);
      report.blob("application/octet-stream").then((blob) => {
        link.href = URL.createObjectURL(blob);
        link.click();
      });
    }, { capture: true });
  }

  // Offers the checker's report (see checker_client.js) as STEM-report.txt;
  // resolves once the link leads to it (or will, when followed).
  async function offerReport(link, report, stem) {
    const name = `${stem}-report.txt`;
    const options = { fallback: "report.txt", ending: "-report.txt" };
    prepareOnClick(link);
    pending.delete(link);
    if (report.size <= kReadyBytes) {
      const blob = await report.blob("application/octet-stream");
      return offerDownload(link, blob, name, options);
    }
    if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);
    link.href = "#report";
    link.download = saveableName(name, options.fallback, options.ending);
    link.removeAttribute("aria-disabled");
    pending.set(link, report);
    return link.download;
  }

  // The clipboard API may be refused (no permission, an old browser); a
  // selected text area copies through the older command instead.
  async function copyText(document, text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      const area = document.createElement("textarea");
      area.value = text;
      area.setAttribute("readonly", "");
      area.className = "offscreen";
      document.body.append(area);
      area.select();
      const copied = document.execCommand("copy");
      area.remove();
      return copied;
    }
  }

  ns.reportActions = { offerReport, offerDownload, withdrawDownload, copyText, saveableName };
})((globalThis.AnimalCheck ??= {}));
