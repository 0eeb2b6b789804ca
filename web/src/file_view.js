// Shows the animal file beside its report: one row a line, numbered as an
// editor numbers them (by line feed), the lines that drew a warning marked,
// and the line a warning links to brought into view and highlighted.
(function (ns) {
  "use strict";

  let current = null;

  // The carriage return of a CR LF ending is the line's end, as an editor
  // shows it; any other one is part of the text and is shown.
  function lineText(bytes, start, end, decode) {
    let stop = end;
    if (stop > start && bytes[stop - 1] === 10) stop -= 1;
    if (stop > start && bytes[stop - 1] === 13 && stop < end) stop -= 1;
    return decode(bytes.subarray(start, stop));
  }

  function renderFile(container, bytes, decode, markedLines) {
    const document = container.ownerDocument;
    const fragment = document.createDocumentFragment();
    let number = 0;
    for (const [start, end] of ns.decoding.lineRanges(bytes)) {
      number += 1;
      const row = document.createElement("div");
      row.className = markedLines.has(number) ? "row marked" : "row";
      row.id = `line-${number}`;
      const label = document.createElement("span");
      label.className = "number";
      label.textContent = String(number);
      const text = document.createElement("span");
      text.className = "text";
      ns.visibleText.appendVisible(text, lineText(bytes, start, end, decode));
      row.append(label, text);
      fragment.append(row);
    }
    if (number === 0) {
      const empty = document.createElement("p");
      empty.className = "empty-file";
      empty.textContent = "The file is empty.";
      fragment.append(empty);
    }
    current = null;
    container.replaceChildren(fragment);
    return number;
  }

  // Returns the row of line number, or null when the file has no such line.
  function goToLine(container, number) {
    const row = container.querySelector(`#line-${number}`);
    if (!row) return null;
    current?.classList.remove("current");
    row.classList.add("current");
    current = row;
    row.scrollIntoView({ block: "center", behavior: "instant" });
    return row;
  }

  ns.fileView = { renderFile, goToLine };
})((globalThis.AnimalCheck ??= {}));
