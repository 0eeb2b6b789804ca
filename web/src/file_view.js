// The animal file beside its report, as an editor: numbered as an editor
// numbers lines (by line feed), the lines that drew a warning marked, and
// the line a warning links to brought into view and highlighted.
//
// The text area never wraps and is made as tall and as wide as its text, so
// the view around it does the scrolling: line n always sits n - 1 rows down,
// the marks are bands laid behind the (transparent) text area at that
// height, and the view is moved to keep the cursor in sight.
//
// A long file is not put in the text area whole, nor numbered whole: the
// text area holds a window of lines around what is in sight, put in again
// as the view scrolls, and the rest of the view is room as tall as the other
// lines, so that the work and the memory follow what is on screen. A file
// of more rows than a browser lays out (Chromium: no box over some 33
// million pixels) gets room of kRoomPixels, and the window is drawn shift
// rows from its place: the scroll bar then goes through the file in
// proportion, and smaller moves go line for line. Each
// input event changes the file's lines (edited_file.js) at once; undo and
// redo are the file's own, as the browser's history would end wherever the
// window moves.
(function (ns) {
  "use strict";

  const kWhole = 2000;       // a file of up to this many lines is held whole
  const kWindow = 1000;      // else this many lines around what is in sight
  const kHeld = 3000;        // or up to this many, to hold a selection whole
  const kSelected = 2000;    // the most lines a selection by the keys takes in a file held a window at a time
  const kMargin = 250;       // and put in again when the view comes this near its edge
  const kLongLine = 10000;   // a file with a longer line is shown, its long lines cut, not edited
  const kBigPaste = 100000;  // a paste this long goes to the file, not through the text area
  const kRoomPixels = 15e6;

  // What typing, pasting and dropping insert; composition (an input
  // method) cannot be refused and is caught when the text is encoded.
  const inserting = new Set(["insertText", "insertFromPaste", "insertFromDrop", "insertReplacementText", "insertFromYank"]);
  // What may bring back lines that were removed, with their bytes.
  const restoringTypes = new Set(["insertFromPaste", "insertFromDrop", "insertFromYank", "insertFromPasteAsQuotation"]);
  const moving = new Set(["ArrowUp", "ArrowDown"]);

  function band(document, number, kind) {
    const mark = document.createElement("div");
    mark.className = `line-mark ${kind}`;
    mark.dataset.fileLine = String(number);
    mark.style.setProperty("--line", String(number));
    return mark;
  }

  // "1\n2\n…" for rows first + 1 to last, the row after a last line break
  // left unnumbered (it is no line of the file, and the note counts none);
  // the marked numbers (\u25B2 a warning, \u25CF a note) and the current one
  // in elements of their own, so that their band goes on under the gutter.
  function fillNumbers(column, first, last, numbered, { warned, noted }, current) {
    column.replaceChildren();
    let plain = [];
    const flush = (end) => {
      if (plain.length > 0) column.append(plain.join("\n") + (end ? "" : "\n"));
      plain = [];
    };
    for (let number = first + 1; number <= last; number += 1) {
      const label = number <= numbered ? String(number) : "";
      const isWarned = warned.has(number) && number <= numbered;
      const isNoted = noted.has(number) && number <= numbered;
      if (!isWarned && !isNoted && number !== current) { plain.push(label); continue; }
      flush(false);
      const special = column.ownerDocument.createElement("b");
      special.className = [isWarned ? "marked" : "", isNoted ? "noted" : "", number === current ? "current" : ""]
        .filter((name) => name !== "").join(" ");
      const signs = `${isWarned ? "\u25B2" : ""}${isNoted ? "\u25CF" : ""}`;
      special.textContent = signs ? `${signs} ${label}` : label;
      column.append(special, number < last ? "\n" : "");
    }
    flush(true);
  }

  const kHiddenMargin = 20;  // rows above and below the view whose hidden characters are marked
  const kTabSize = 8;

  // The column a character at index of text is drawn in, tabs stopping every kTabSize.
  function displayColumn(text, index) {
    let column = 0;
    for (let i = 0; i < index; i += 1) column = text[i] === "\t" ? (Math.floor(column / kTabSize) + 1) * kTabSize : column + 1;
    return column;
  }

  // The offset of (line, column) in text, lines from 0.
  function offsetIn(text, line, column) {
    let at = 0;
    for (let row = 0; row < line && at !== -1; row += 1) {
      const next = text.indexOf("\n", at);
      at = next === -1 ? -1 : next + 1;
    }
    return at === -1 ? text.length : Math.min(at + column, text.length);
  }

  // container: #file-view, holding .file-lines with .numbers and #editor.
  function create(container) {
    const document = container.ownerDocument;
    const lines = container.querySelector(".file-lines");
    const numbers = lines.querySelector(".numbers");
    const editor = lines.querySelector("#editor");
    const model = ns.editedFile;
    let file = null;
    let from = 0;             // the editor holds lines [from, to) of the file
    let to = 0;
    let known = "";           // its text as last taken
    let since = 0;            // where the selection began before the input event
    let marked = new Set();
    let markedSorted = [];
    let noted = new Set();
    let current = 0;
    let longLine = null;      // { line, length } of the first line too long to edit
    let parked = null;        // a selection the window moved away from
    let shift = 0;            // line n (from 0) is drawn at row n + shift
    let scrolledRow = 0;      // where the view was when last followed, in rows
    let dragging = false;
    let shownKey = "";
    let marksVersion = 0;
    let onEdit = () => {};
    let onStop = () => {};
    let refuser = null;

    const rows = () => model.lineCount(file);
    const numbered = () => (model.isEmpty(file, rows() - 1) ? rows() - 1 : rows());
    const whole = () => rows() <= kWhole;

    // Line (from 0) as the editor shows it: in a file with a line too long
    // to edit, each such line cut.
    function shownLine(line) {
      if (!longLine) return model.lineAt(file, line).text;
      const { text, more } = model.textStart(file, line, kLongLine);
      return more ? `${text}\u2026` : text;
    }

    function windowText(first, last) {
      if (!longLine) return model.linesText(file, first, last);
      const texts = [];
      for (let line = first; line < last; line += 1) texts.push(shownLine(line));
      return texts.join("\n");
    }

    // A position of the editor's text as (line, column) of the file, and back.
    const inFile = (offset) => {
      const { line, column } = ns.textChange.positionOf(known, offset);
      return { line: from + line, column };
    };
    const inEditor = ({ line, column }) => offsetIn(known, line - from, column);
    const holds = ({ line }) => line >= from && line < to;

    function selectionInFile() {
      return { start: inFile(editor.selectionStart), end: inFile(editor.selectionEnd), direction: editor.selectionDirection };
    }
    function select({ start, end, direction = "none" }) {
      editor.setSelectionRange(inEditor(start), inEditor(end), direction);
    }

    // Puts lines [first, last) in the editor; the selection (as it is, or
    // as given) stays when it is in them, else waits for the next key,
    // which brings it back.
    function setWindow(first, last, selection = parked ?? selectionInFile()) {
      from = first;
      to = last;
      editor.value = windowText(first, last);
      known = editor.value;
      if (holds(selection.start) && holds(selection.end)) {
        select(selection);
        parked = null;
      } else {
        parked = selection;
      }
      layout();
    }
    // The window around line; it holds the selection too (as given, or the
    // one there is) where the two together are at most kHeld lines, so that
    // a selection made across the window's edge stays whole.
    function windowAround(line, selection = parked ?? selectionInFile()) {
      let first = Math.max(0, Math.min(line - kWindow / 2, rows() - kWindow));
      let last = Math.min(rows(), first + kWindow);
      const low = Math.min(first, selection.start.line);
      const high = Math.max(last, selection.end.line + 1);
      if (high - low <= kHeld) [first, last] = [low, high];
      // A line the room cannot reach as drawn is drawn at its share of the room.
      const room = roomRows();
      if (room === rows()) shift = 0;
      else if (line + shift < 0 || line + shift >= room) shift = Math.floor((line / rows()) * (room - 1)) - line;
      setWindow(first, last, selection);
    }

    // The height of a row; the style tells it while the view is hidden.
    function rowHeight() {
      if (editor.offsetHeight > 0 && to > from) return editor.offsetHeight / (to - from);
      return parseFloat(document.defaultView.getComputedStyle(numbers).lineHeight) || 24;
    }
    // The rows of room the file takes: one a line while they fit.
    function roomRows() {
      const total = rows();
      return total * rowHeight() > kRoomPixels ? Math.floor(kRoomPixels / rowHeight()) : total;
    }

    // Sizes, numbers and bands for the window; the marks stay until the
    // next check, which is what they are about.
    function layout() {
      const total = rows();
      // After the sizes below are set, which the marks are placed by.
      queueMicrotask(markHidden);
      if (roomRows() === total) shift = 0;
      lines.style.setProperty("--rows", String(roomRows()));
      lines.style.setProperty("--from", String(from));
      lines.style.setProperty("--shift", String(shift));
      editor.style.height = `calc(${to - from} * var(--row))`;
      editor.style.width = `calc(${Math.min(file.longest, kLongLine + 1) + 2}ch + 1.6rem)`;
      container.dataset.lines = String(total);
      const count = numbered();
      const key = [from, to, count, current, marksVersion].join();
      if (key === shownKey && numbers.childNodes.length > 0) return;
      shownKey = key;
      fillNumbers(numbers, from, to, count, { warned: marked, noted }, current);
      for (const old of lines.querySelectorAll(".line-mark.marked")) old.remove();
      for (const number of marksIn(from + 1, to)) numbers.before(band(document, number, "marked"));
      const currentBand = lines.querySelector(".line-mark.current");
      if (currentBand) numbers.before(currentBand);  // drawn over the marked bands
    }

    // The marked line numbers in [first, last], by binary search.
    function marksIn(first, last) {
      let low = 0;
      let high = markedSorted.length;
      while (low < high) {
        const middle = (low + high) >> 1;
        if (markedSorted[middle] < first) low = middle + 1;
        else high = middle;
      }
      const found = [];
      for (let i = low; i < markedSorted.length && markedSorted[i] <= last; i += 1) found.push(markedSorted[i]);
      return found;
    }

    function showMarks(markedLines) {
      marked = markedLines;
      markedSorted = [...markedLines].sort((a, b) => a - b);
      marksVersion += 1;
      layout();
    }

    // The lines that drew a note, marked in the gutter beside the warned ones.
    function showNotes(notedLines) {
      noted = notedLines;
      marksVersion += 1;
      if (file) layout();
    }

    // A new file: its lines replace the editor's, and with them the history.
    function open(opened, markedLines) {
      file = opened;
      longLine = file.longest > kLongLine ? model.longLine(file, kLongLine) : null;
      editor.readOnly = longLine !== null;
      from = 0;
      to = whole() ? rows() : Math.min(rows(), kWindow);
      parked = null;
      editor.value = windowText(from, to);
      known = editor.value;
      editor.setSelectionRange(0, 0);
      lines.querySelector(".line-mark.current")?.remove();
      current = 0;
      shift = 0;
      scrolledRow = 0;
      container.scrollTop = 0;
      container.scrollLeft = 0;
      numbers.replaceChildren();
      showMarks(markedLines);
    }

    // Highlights line number and scrolls it into view; false when there is no such line.
    function goToLine(number) {
      if (!file || number < 1 || number > numbered()) return false;
      const start = { line: number - 1, column: 0 };
      if (!holds(start)) windowAround(number - 1, { start, end: start });
      parked = null;
      let mark = lines.querySelector(".line-mark.current");
      if (!mark) mark = band(document, number, "current");
      mark.dataset.fileLine = String(number);
      mark.style.setProperty("--line", String(number));
      numbers.before(mark);  // after the marked bands, so that it is drawn over them
      current = number;
      layout();
      // Centre the line in the file view, and move the window only as far as
      // it takes to show the file view, so that the report stays in sight.
      container.scrollTop = mark.offsetTop - (container.clientHeight - mark.offsetHeight) / 2;
      // The cursor waits at the start of that line, for when the editor is next used.
      const at = inEditor({ line: number - 1, column: 0 });
      editor.setSelectionRange(at, at);
      container.scrollIntoView({ block: "nearest", behavior: "instant" });
      return true;
    }

    // The view, not the text area, scrolls, and the browser does not move
    // it to the cursor: so it is moved here, by rows and columns of the
    // monospace text, when the cursor moves or the text changes.
    let columnPx = 0;
    function columnWidth() {
      if (!columnPx) {
        const probe = document.createElement("span");
        probe.textContent = "0".repeat(40);
        numbers.append(probe);
        columnPx = probe.getBoundingClientRect().width / 40;
        probe.remove();
      }
      return columnPx;
    }
    function revealCursor() {
      if (!file) return;
      const before = editor.value.slice(0, editor.selectionEnd);
      const lineStart = before.lastIndexOf("\n") + 1;
      let row = 0;
      for (let at = before.indexOf("\n"); at !== -1; at = before.indexOf("\n", at + 1)) row += 1;
      const rowPx = editor.offsetHeight / Math.max(1, to - from);
      columnWidth();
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

    // The characters the text area would hide or let reorder the line are
    // stand-ins in its text (text_codec.js): each one in sight is marked by
    // a box with its symbol (RLO, <9D>) over its column, in a layer that
    // takes no clicks, drawn again as the text or the view moves.
    const hiddenLayer = document.createElement("div");
    hiddenLayer.className = "hidden-marks";
    hiddenLayer.setAttribute("aria-hidden", "true");
    lines.append(hiddenLayer);
    let hiddenKey = "";
    function markHidden() {
      if (!file || to === from) { hiddenLayer.replaceChildren(); hiddenKey = ""; return; }
      const rowPx = editor.offsetHeight / (to - from) || rowHeight();
      const inView = Math.ceil(container.clientHeight / rowPx);
      const first = Math.max(0, Math.floor((container.scrollTop - editor.offsetTop) / rowPx) - kHiddenMargin);
      const last = Math.min(to - from, first + inView + 2 * kHiddenMargin);
      // The rows' text as the editor holds it (a long line cut), not the file's.
      const after = (offset) => {
        const next = known.indexOf("\n", offset);
        return next === -1 ? -1 : next + 1;
      };
      let at = 0;
      for (let row = 0; row < first && at !== -1; row += 1) at = after(at);
      const found = [];
      for (let row = first; row < last && at !== -1; row += 1) {
        const next = after(at);
        const text = known.slice(at, next === -1 ? known.length : next - 1);
        for (const { column, character } of ns.textCodec.standInsIn(text)) {
          found.push({ row, column: displayColumn(text, column), character });
        }
        at = next;
      }
      const key = `${from}:${editor.offsetTop}:${found.map((f) => `${f.row}.${f.column}`).join()}`;
      if (key === hiddenKey) return;
      hiddenKey = key;
      const left = editor.offsetLeft + parseFloat(document.defaultView.getComputedStyle(editor).paddingLeft);
      hiddenLayer.replaceChildren(...found.map(({ row, column, character }) => {
        const mark = document.createElement("span");
        mark.className = "hidden-mark";
        mark.dataset.hidden = ns.visibleText.glyphOf(character).replace(/^<(.*)>$/, "$1");
        mark.style.width = `${columnWidth()}px`;
        mark.dataset.fileLine = String(from + row + 1);
        mark.style.left = `${left + column * columnWidth()}px`;
        mark.style.top = `${editor.offsetTop + row * rowPx}px`;
        return mark;
      }));
    }

    // The window follows the view: put in again when the view comes near
    // its edge (not while a selection is being dragged out).
    function followView() {
      if (!file || whole() || dragging) return;
      const rowPx = rowHeight();
      let first = Math.floor((container.scrollTop - editor.offsetTop) / rowPx) + from;
      const inView = Math.ceil(container.clientHeight / rowPx);
      const room = roomRows();
      if (room < rows()) {
        // At either end of the room the view shows that end of the file; a
        // move of more than a few screens out of the lines drawn (the scroll
        // bar) goes to its share of the file; less goes on line for line,
        // as does a move to lines just drawn (a link followed, the cursor).
        const row = container.scrollTop / rowPx;
        const moved = Math.abs(row - scrolledRow);
        scrolledRow = row;
        const lastTop = Math.max(0, rows() - inView);
        const drawn = first >= from && first + inView <= to;
        let top = null;
        if (row < 1) top = 0;
        else if (row >= room - inView - 1) top = lastTop;
        else if (moved > 3 * inView && !drawn) top = Math.round((row / (room - inView)) * lastTop);
        if (top !== null && top !== first) {
          shift = Math.floor(row) - top;
          first = top;
          windowAround(Math.min(rows() - 1, first + Math.floor(inView / 2)));
          return;
        }
      }
      const last = first + inView;
      if ((first < from + kMargin && from > 0) || (last > to - kMargin && to < rows())) {
        windowAround(Math.floor((first + last) / 2));
      }
    }
    let following = false;
    container.addEventListener("scroll", () => {
      if (following) return;
      following = true;
      container.ownerDocument.defaultView.requestAnimationFrame(() => { following = false; followView(); markHidden(); });
    });
    editor.addEventListener("mousedown", () => { parked = null; dragging = true; });
    document.addEventListener("mouseup", () => {
      if (!dragging) return;
      dragging = false;
      followView();
    });

    // After each change: a file grown past being held whole, or a window
    // grown by a long paste, is windowed around the cursor again.
    function afterChange() {
      if (whole() && (from !== 0 || to !== rows())) setWindow(0, rows());
      else if (!whole() && (to - from > 2 * kWindow || (from === 0 && to === rows() && rows() > kWindow))) {
        windowAround(inFile(editor.selectionEnd).line);
      }
      layout();
      revealCursor();
      onEdit();
    }

    // One input event's change, as the file's lines take it.
    function takeChange(inputType = "") {
      const after = editor.value;
      const change = ns.textChange.changeBetween(known, after, editor.selectionEnd, since);
      const before = known;
      known = after;
      since = 0;
      if (!change) return false;
      const edit = ns.textChange.asLines(before, change, from);
      const { removed, added } = model.replace(file, edit, restoringTypes.has(inputType));
      to += added - removed;
      return true;
    }

    function stepHistory(undo) {
      const where = undo ? model.undo(file) : model.redo(file);
      if (!where) return;
      parked = null;
      const selection = { start: where.from, end: where.to };
      if (whole()) setWindow(0, rows(), selection);
      else windowAround(where.to.line, selection);
      afterChange();
    }

    // A refusal stops an insertion before it is made: true when it did.
    function refuses(event, text, how) {
      if (!refuser) return false;
      const refused = ns.textCodec.refusedIn((text ?? "").replace(/[\r\n]/g, ""), refuser.encodingNow());
      if (refused === null) return false;
      event.preventDefault();
      refuser.onRefuse(refused, how);
      return true;
    }

    editor.addEventListener("keydown", (event) => {
      if (!file) return;
      // Undo and redo keys are taken here: the browser fires no event for
      // them once its own history is empty, as it is whenever the text is set.
      const key = event.key.toLowerCase();
      if ((event.ctrlKey || event.metaKey) && !event.altKey && (key === "z" || key === "y")) {
        event.preventDefault();
        if (!editor.readOnly) stepHistory(key === "z" && !event.shiftKey);
        return;
      }
      if (parked && !["Shift", "Control", "Alt", "Meta"].includes(event.key)) {
        const { end } = parked;
        windowAround(end.line);
        revealCursor();
      }
      // The text area is as tall as its text and does not scroll, so its own
      // Page Up and Page Down move nothing: they are made here.
      if ((event.key === "PageDown" || event.key === "PageUp") && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        movePage(event.key === "PageDown" ? 1 : -1, event.shiftKey);
        return;
      }
      if (whole()) return;
      if (event.ctrlKey && (event.key === "Home" || event.key === "End")) {
        event.preventDefault();
        const line = event.key === "Home" ? 0 : rows() - 1;
        const at = { line, column: event.key === "Home" ? 0 : shownLine(line).length };
        const { anchor } = endsOf(selectionInFile());
        if (event.shiftKey && stopAt(anchor, line) !== line) return;
        windowAround(line, event.shiftKey ? selectionBetween(anchor, at) : { start: at, end: at });
        revealCursor();
      } else if (moving.has(event.key)) {
        const { anchor, focus } = endsOf(selectionInFile());
        const ahead = event.key === "ArrowUp" ? -1 : 1;
        if (event.shiftKey && stopAt(anchor, focus.line + ahead) !== focus.line + ahead) {
          event.preventDefault();
          return;
        }
        const { line } = focus;
        if ((line - from < 2 && from > 0) || (to - 1 - line < 2 && to < rows())) {
          // Without Shift the key moves the cursor from where the selection's moving end is.
          windowAround(line, event.shiftKey ? undefined : { start: focus, end: focus });
        }
      }
    });

    // The cursor a screen of rows on (direction 1) or back (-1), the
    // selection's moving end with it when extend, and the view with it.
    function movePage(direction, extend) {
      const rowPx = editor.offsetHeight / Math.max(1, to - from);
      const screen = Math.max(1, Math.floor(container.clientHeight / rowPx) - 1);
      const { anchor, focus } = endsOf(selectionInFile());
      let line = Math.max(0, Math.min(rows() - 1, focus.line + direction * screen));
      if (extend) line = stopAt(anchor, line);
      const target = { line, column: Math.min(focus.column, shownLine(line).length) };
      const selection = extend ? selectionBetween(anchor, target) : { start: target, end: target };
      if (holds(selection.start) && holds(selection.end)) select(selection);
      else windowAround(line, selection);
      container.scrollTop += (line - focus.line) * rowPx;
      revealCursor();
    }

    // The end of a selection that stays and the one that a key moves.
    function endsOf({ start, end, direction }) {
      return direction === "backward" ? { anchor: end, focus: start } : { anchor: start, focus: end };
    }
    function selectionBetween(anchor, focus) {
      const before = anchor.line < focus.line || (anchor.line === focus.line && anchor.column <= focus.column);
      return before ? { start: anchor, end: focus, direction: "forward" } : { start: focus, end: anchor, direction: "backward" };
    }
    // How far towards line a selection from anchor may reach: the window
    // holds at most kHeld lines, and a selection longer than it holds would
    // be lost, or typed over where the view does not show. So in a file held
    // a window at a time it stops at kSelected lines, and says so.
    function stopAt(anchor, line) {
      if (whole() || Math.abs(line - anchor.line) <= kSelected) return line;
      onStop(`The selection stops here: in a file this long the editor selects at most ${kSelected.toLocaleString("en")} ` +
             `lines at a time, from line ${anchor.line + 1}. Copy or delete these, then select on.`);
      return anchor.line + Math.sign(line - anchor.line) * kSelected;
    }
    editor.addEventListener("beforeinput", (event) => {
      if (event.inputType === "historyUndo" || event.inputType === "historyRedo") {
        event.preventDefault();
        if (!editor.readOnly) stepHistory(event.inputType === "historyUndo");
        return;
      }
      since = Math.min(editor.selectionStart, editor.selectionEnd);
      if (!inserting.has(event.inputType)) return;
      const how = event.inputType === "insertFromPaste" ? "pasted" : event.inputType === "insertFromDrop" ? "dropped" : "typed";
      refuses(event, event.data ?? event.dataTransfer?.getData("text/plain"), how);
    });
    // A paste and a drop are stopped at their own events too, which always
    // carry their text (the input event of a paste need not); a long paste
    // goes to the file's lines at once, not through the text area.
    editor.addEventListener("paste", (event) => {
      const text = event.clipboardData?.getData("text/plain") ?? "";
      if (refuses(event, text, "pasted")) return;
      if (!file || editor.readOnly || text.length < kBigPaste) return;
      event.preventDefault();
      const start = Math.min(editor.selectionStart, editor.selectionEnd);
      const end = Math.max(editor.selectionStart, editor.selectionEnd);
      const pasted = text.replace(/\r\n?/g, "\n");
      const edit = ns.textChange.asLines(known, { from: start, to: end, text: pasted }, from);
      model.replace(file, edit, true);
      const pieces = pasted.split("\n");
      const caret = { line: edit.fromLine + pieces.length - 1,
                      column: (pieces.length === 1 ? edit.fromColumn : 0) + pieces[pieces.length - 1].length };
      windowAround(caret.line, { start: caret, end: caret });
      afterChange();
    });
    editor.addEventListener("drop", (event) => {
      refuses(event, event.dataTransfer?.getData("text/plain"), "dropped");
    });
    editor.addEventListener("input", (event) => {
      if (takeChange(event.inputType)) afterChange();
    });
    for (const type of ["keyup", "click"]) editor.addEventListener(type, revealCursor);

    // onEdit() after each change of the file's lines.
    const watchEdits = (callback) => { onEdit = callback; };
    // onStop(text) when a selection stops at the edge of what the editor holds.
    const watchStops = (callback) => { onStop = callback; };
    // A change no input event told of (a script's) is taken as it stands.
    const sync = () => {
      if (file && editor.value !== known && takeChange()) afterChange();
    };
    // onRefuse(character, how) for an insertion that holds a character the
    // file's encoding (from encodingNow) cannot hold, how being "typed",
    // "pasted" or "dropped": it is not inserted, so the text stays as it was.
    const refuseOutside = (encodingNow, onRefuse) => { refuser = { encodingNow, onRefuse }; };
    // Why the file is shown but not edited, or null.
    const notEdited = () => (longLine ? { ...longLine, shown: kLongLine } : null);

    // Whether the editor holds the whole file, so that its text is the file's.
    const holdsWhole = () => file !== null && whole() && !longLine;

    return { editor, open, showMarks, showNotes, goToLine, refuseOutside, watchEdits, watchStops, sync, notEdited, holdsWhole };
  }

  ns.fileView = { create, kWhole, kWindow };
})((globalThis.AnimalCheck ??= {}));
