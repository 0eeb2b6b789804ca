// Shows the animal file beside its report: numbered as an editor numbers
// lines (by line feed), the lines that drew a warning marked, and the line a
// warning links to brought into view and highlighted.
//
// The text is one block that never wraps, so line n always sits n - 1 rows
// down; marks are bands laid behind it at that height. A file of a megabyte
// is then one text to lay out rather than tens of thousands of elements.
(function (ns) {
  "use strict";

  function band(document, number, kind) {
    const mark = document.createElement("div");
    mark.className = `line-mark ${kind}`;
    mark.dataset.fileLine = String(number);
    mark.style.setProperty("--line", String(number));
    return mark;
  }

  // "1\n2\n…", the marked numbers in elements of their own with a symbol.
  function numberColumn(document, count, markedLines) {
    const column = document.createElement("pre");
    column.className = "numbers";
    column.setAttribute("aria-hidden", "true");
    let plain = [];
    for (let number = 1; number <= count; number += 1) {
      if (!markedLines.has(number)) { plain.push(number); continue; }
      if (plain.length > 0) column.append(plain.join("\n") + "\n");
      plain = [];
      const marked = document.createElement("b");
      marked.textContent = `\u25B2 ${number}`;
      column.append(marked, number < count ? "\n" : "");
    }
    if (plain.length > 0) column.append(plain.join("\n"));
    return column;
  }

  // Returns how many lines the file has.
  function renderFile(container, bytes, decode, markedLines) {
    const document = container.ownerDocument;
    // The carriage return of a CR LF ending is the line's end, as an editor
    // shows it; any other one is part of the text and is shown.
    const text = decode(bytes).replace(/\r\n/g, "\n");
    const count = ns.decoding.lineRanges(bytes).length;
    if (count === 0) {
      const empty = document.createElement("p");
      empty.className = "empty-file";
      empty.textContent = "The file is empty.";
      container.replaceChildren(empty);
      return 0;
    }
    const lines = document.createElement("div");
    lines.className = "file-lines";
    for (const number of [...markedLines].sort((a, b) => a - b)) {
      if (number <= count) lines.append(band(document, number, "marked"));
    }
    const body = document.createElement("pre");
    body.className = "text";
    ns.visibleText.appendVisible(body, text);
    lines.append(numberColumn(document, count, markedLines), body);
    container.replaceChildren(lines);
    container.dataset.lines = String(count);
    return count;
  }

  // Highlights line number and scrolls it into view; false when there is no such line.
  function goToLine(container, number) {
    const lines = container.querySelector(".file-lines");
    if (!lines || number < 1 || number > Number(container.dataset.lines)) return false;
    let current = lines.querySelector(".line-mark.current");
    if (!current) {
      // After the marked bands, so that it is drawn over them, and before the text.
      current = band(container.ownerDocument, number, "current");
      lines.querySelector(".numbers").before(current);
    }
    current.dataset.fileLine = String(number);
    current.style.setProperty("--line", String(number));
    // Centre the line in the file view, and move the window only as far as
    // it takes to show the file view, so that the report stays in sight.
    container.scrollTop = current.offsetTop - (container.clientHeight - current.offsetHeight) / 2;
    container.scrollIntoView({ block: "nearest", behavior: "instant" });
    return true;
  }

  ns.fileView = { renderFile, goToLine };
})((globalThis.AnimalCheck ??= {}));
