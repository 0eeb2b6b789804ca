// What a modder can do with the report: save its exact bytes, or copy its
// text. The save link is a blob: link, so nothing leaves the page.
(function (ns) {
  "use strict";

  function offerSave(link, bytes, stem) {
    if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = `${stem}-report.txt`;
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

  ns.reportActions = { offerSave, copyText };
})((globalThis.AnimalCheck ??= {}));
