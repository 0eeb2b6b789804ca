// What a modder can do with the report and the file: save their exact
// bytes, or copy the report's text. A save link is a blob: link to the very
// bytes given, so nothing leaves the page.
(function (ns) {
  "use strict";

  function offerDownload(link, bytes, name, type = "application/octet-stream") {
    if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    link.removeAttribute("aria-disabled");
  }

  // A link with nothing right to save: it stays in its place, but leads nowhere.
  function withdrawDownload(link) {
    if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);
    link.removeAttribute("href");
    link.setAttribute("aria-disabled", "true");
  }

  const offerSave = (link, bytes, stem) => offerDownload(link, bytes, `${stem}-report.txt`);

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

  ns.reportActions = { offerSave, offerDownload, withdrawDownload, copyText };
})((globalThis.AnimalCheck ??= {}));
