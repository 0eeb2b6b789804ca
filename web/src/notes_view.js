// The notes in #notes, under the report and apart from it: lines the
// checker reads otherwise than the modder likely meant (a misspelt setting,
// 'V' for 'v', a number with more after it). The command line never prints
// them, so they are no part of the report's text; each links to its line,
// names its suggestion, and offers its explanation and any fix.
(function (ns) {
  "use strict";

  // notes: [{ index, finding, message, suggestion (texts), fixes }], the
  // first of total notes; the rest are counted in a last item.
  function renderNotes(list, notes, total = notes.length) {
    const document = list.ownerDocument;
    const items = notes.map(({ index, finding, message, suggestion, fixes }) => {
      const item = document.createElement("li");
      item.className = "note";
      item.dataset.note = finding.code;
      item.dataset.line = String(finding.lines[0] ?? "");
      item.dataset.suggestion = suggestion;
      item.dataset.index = String(index);
      const link = document.createElement("a");
      link.className = "note-line";
      link.href = `#line-${finding.lines[0]}`;
      link.dataset.index = String(index);
      link.textContent = `line ${finding.lines[0]}`;
      link.title = `Show line ${finding.lines[0]} of the animal file`;
      const text = document.createElement("span");
      text.className = "note-message";
      ns.visibleText.appendVisible(text, message);
      item.append(link, text, ns.explanationView.explainButton(document, index, finding.code));
      if (fixes.length > 0) item.append(ns.explanationView.fixControls(document, fixes, index));
      return item;
    });
    if (total > notes.length) {
      const more = document.createElement("li");
      more.className = "note more";
      more.textContent = `and ${(total - notes.length).toLocaleString("en")} more notes, not listed here ` +
        "(animal-lint lists every one)";
      items.push(more);
    }
    list.replaceChildren(...items);
  }

  ns.notesView = { renderNotes };
})((globalThis.AnimalCheck ??= {}));
