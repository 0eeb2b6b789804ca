// The animal file beside its report, as an editor: numbered as an editor
// numbers lines (by line feed), the lines that drew a warning marked, and
// the line a warning links to brought into view and highlighted.
//
// The text area never wraps and is made as tall and as wide as its text, so
// the view around it does the scrolling: line n always sits n - 1 rows down,
// the marks are bands laid behind the (transparent) text area at that height,
// and the browser keeps the cursor in sight by scrolling that view. A file
// of a megabyte is then one text to lay out rather than many elements.
(function (ns) {
  "use strict";

  // What typing, pasting and dropping insert; composition (an input
  // method) cannot be refused and is caught when the text is encoded.
  const inserting = new Set(["insertText", "insertFromPaste", "insertFromDrop", "insertReplacementText", "insertFromYank"]);
  const restoringTypes = new Set(["historyUndo", "historyRedo", "insertFromPaste", "insertFromDrop", "insertFromYank",
                                  "insertFromPasteAsQuotation"]);

  function band(document, number, kind) {
    const mark = document.createElement("div");
    mark.className = `line-mark ${kind}`;
    mark.dataset.fileLine = String(number);
    mark.style.setProperty("--line", String(number));
    return mark;
  }

  // "1\n2\n…" for rows 1 to count, the row after a last line break left
  // unnumbered (it is no line of the file, and the note counts none); the
  // marked numbers and the current one in elements of their own, marked
  // with a symbol, so that their band goes on under the gutter.
  function fillNumbers(column, { rows, numbered }, markedLines, current) {
    column.replaceChildren();
    let plain = [];
    const flush = (last) => {
      if (plain.length > 0) column.append(plain.join("\n") + (last ? "" : "\n"));
      plain = [];
    };
    for (let number = 1; number <= rows; number += 1) {
      const label = number <= numbered ? String(number) : "";
      const isMarked = markedLines.has(number) && number <= numbered;
      if (!isMarked && number !== current) { plain.push(label); continue; }
      flush(false);
      const special = column.ownerDocument.createElement("b");
      special.className = [isMarked ? "marked" : "", number === current ? "current" : ""].join(" ").trim();
      special.textContent = isMarked ? `\u25B2 ${label}` : label;
      column.append(special, number < rows ? "\n" : "");
    }
    flush(true);
  }

  // Rows of the editor's text, the length of its longest one, and how many
  // are lines of the file (not the empty row after a last line break).
  function measure(text) {
    let rows = 1;
    let longest = 0;
    let start = 0;
    for (let end = text.indexOf("\n"); end !== -1; end = text.indexOf("\n", start)) {
      longest = Math.max(longest, end - start);
      rows += 1;
      start = end + 1;
    }
    return { rows, numbered: start === text.length ? rows - 1 : rows, longest: Math.max(longest, text.length - start) };
  }

  // container: #file-view, holding .file-lines with .numbers and #editor.
  function create(container) {
    const lines = container.querySelector(".file-lines");
    const numbers = lines.querySelector(".numbers");
    const editor = lines.querySelector("#editor");
    let marked = new Set();
    let current = 0;
    let counted = { rows: 0, numbered: 0 };

    // Sizes the text area to its text and numbers its rows; the marks stay
    // until the next check, which is what they are about.
    function fit() {
      const { rows, numbered, longest } = measure(editor.value);
      editor.style.height = `calc(${rows} * var(--row))`;
      editor.style.width = `calc(${longest + 2}ch + 1.6rem)`;
      if (counted.rows !== rows || counted.numbered !== numbered || numbers.childNodes.length === 0) {
        counted = { rows, numbered };
        fillNumbers(numbers, counted, marked, current);
      }
      container.dataset.lines = String(rows);
    }

    function showMarks(markedLines) {
      marked = markedLines;
      for (const old of lines.querySelectorAll(".line-mark.marked")) old.remove();
      const rows = Number(container.dataset.lines);
      for (const number of [...markedLines].sort((a, b) => a - b)) {
        if (number <= rows) numbers.before(band(container.ownerDocument, number, "marked"));
      }
      fillNumbers(numbers, counted, markedLines, current);
    }

    // A new file: its text replaces the editor's, and with it the undo history.
    function open(text, markedLines) {
      editor.value = text;
      known = editor.value;
      editor.scrollTop = 0;
      lines.querySelector(".line-mark.current")?.remove();
      current = 0;
      container.scrollTop = 0;
      container.scrollLeft = 0;
      numbers.replaceChildren();
      fit();
      showMarks(markedLines);
    }

    function showCurrentNumber(number) {
      current = number;
      fillNumbers(numbers, counted, marked, current);
    }

    // Highlights line number and scrolls it into view; false when there is no such line.
    function goToLine(number) {
      if (number < 1 || number > counted.numbered) return false;
      let current = lines.querySelector(".line-mark.current");
      if (!current) {
        current = band(container.ownerDocument, number, "current");
        numbers.before(current);
      }
      // After the marked bands, so that it is drawn over them.
      numbers.before(current);
      current.dataset.fileLine = String(number);
      current.style.setProperty("--line", String(number));
      showCurrentNumber(number);
      // Centre the line in the file view, and move the window only as far as
      // it takes to show the file view, so that the report stays in sight.
      container.scrollTop = current.offsetTop - (container.clientHeight - current.offsetHeight) / 2;
      // The cursor waits at the start of that line, for when the editor is next used.
      let at = 0;
      for (let row = 1; row < number; row += 1) at = editor.value.indexOf("\n", at) + 1;
      editor.setSelectionRange(at, at);
      container.scrollIntoView({ block: "nearest", behavior: "instant" });
      return true;
    }

    // onRefuse(character, how) for an insertion that holds a character the
    // file's encoding (from encodingNow) cannot hold, how being "typed",
    // "pasted" or "dropped": it is not inserted, so the text and the
    // browser's undo history stay as they were. A paste and a drop are
    // stopped at their own events too, which always carry their text (the
    // input event of a paste need not).
    function refuseOutside(encodingNow, onRefuse) {
      const refusedIn = (text) => ns.textCodec.refusedIn(text.replace(/[\r\n]/g, ""), encodingNow());
      const stop = (event, text, how) => {
        const refused = refusedIn(text ?? "");
        if (refused === null) return;
        event.preventDefault();
        event.stopImmediatePropagation();
        onRefuse(refused, how);
      };
      editor.addEventListener("paste", (event) => stop(event, event.clipboardData?.getData("text/plain"), "pasted"));
      editor.addEventListener("drop", (event) => stop(event, event.dataTransfer?.getData("text/plain"), "dropped"));
      editor.addEventListener("beforeinput", (event) => {
        if (!inserting.has(event.inputType)) return;
        const how = event.inputType === "insertFromPaste" ? "pasted" : event.inputType === "insertFromDrop" ? "dropped" : "typed";
        stop(event, event.data ?? event.dataTransfer?.getData("text/plain"), how);
      });
    }

    // The view, not the text area, scrolls, and the browser does not move
    // it to the cursor: so it is moved here, by rows and columns of the
    // monospace text, when the cursor moves or the text changes.
    let columnPx = 0;
    function revealCursor() {
      const before = editor.value.slice(0, editor.selectionEnd);
      const lineStart = before.lastIndexOf("\n") + 1;
      let row = 0;
      for (let at = before.indexOf("\n"); at !== -1; at = before.indexOf("\n", at + 1)) row += 1;
      const rowPx = editor.offsetHeight / Number(container.dataset.lines);
      if (!columnPx) {
        const probe = container.ownerDocument.createElement("span");
        probe.textContent = "0".repeat(40);
        numbers.append(probe);
        columnPx = probe.getBoundingClientRect().width / 40;
        probe.remove();
      }
      const top = editor.offsetTop + row * rowPx;
      const left = editor.offsetLeft + (before.length - lineStart) * columnPx;
      if (top < container.scrollTop) container.scrollTop = top;
      else if (top + rowPx > container.scrollTop + container.clientHeight) container.scrollTop = top + rowPx - container.clientHeight;
      const gutter = editor.offsetLeft + 24;
      if (left < container.scrollLeft + gutter) container.scrollLeft = Math.max(0, left - gutter);
      else if (left + 2 * columnPx > container.scrollLeft + container.clientWidth) {
        container.scrollLeft = left + 2 * columnPx - container.clientWidth;
      }
    }

    // Each change of the text, one input event at a time, as the file's
    // lines take it: onEdit(edit, restoring), restoring when the change may
    // bring back lines that were removed (undo, redo, a paste or a drop).
    let known = editor.value;
    let since = 0;
    let onEdit = () => {};
    function takeChange(inputType = "") {
      const after = editor.value;
      const change = ns.textChange.changeBetween(known, after, editor.selectionEnd, since);
      const before = known;
      known = after;
      since = 0;
      if (change) onEdit(ns.textChange.asLines(before, change), restoringTypes.has(inputType));
    }
    editor.addEventListener("beforeinput", () => { since = Math.min(editor.selectionStart, editor.selectionEnd); });
    editor.addEventListener("input", (event) => {
      takeChange(event.inputType);
      fit();
      revealCursor();
    });
    const watchEdits = (callback) => { onEdit = callback; };
    // A change no input event told of (a script's) is taken as it stands.
    const sync = () => { if (editor.value !== known) takeChange(); };
    for (const type of ["keyup", "click"]) editor.addEventListener(type, revealCursor);
    return { editor, open, fit, showMarks, goToLine, refuseOutside, watchEdits, sync };
  }

  ns.fileView = { create, measure };
})((globalThis.AnimalCheck ??= {}));
