// Which part of the editor's text one input event replaced, in lines and
// columns, so that the file's lines are changed as the user changed them
// and no other line is touched.
//
// A text area tells only its text after each input event and where its
// cursor is. The cursor ends where the change ends (after what was typed,
// pasted or brought back by undo, where something was deleted), so the text
// after the cursor is old text; that anchors the change even where the text
// repeats itself (two identical lines, one of them deleted). The selection
// before the event tells how far from the start the text is surely old.
(function (ns) {
  "use strict";

  // before, after: the text before and after the event; caret: the cursor
  // after it; since: where the selection began before it (a hint, checked).
  // Returns { from, to, text }, before.slice(from, to) replaced by text, or
  // null when the text did not change.
  function changeBetween(before, after, caret = -1, since = 0) {
    if (before === after) return null;
    const grown = after.length - before.length;
    let end = -1;
    if (caret >= Math.max(0, grown) && caret <= after.length && after.slice(caret) === before.slice(caret - grown)) {
      end = caret;
    } else {
      // No cursor to go by: the shortest change, after all the text the two share at the start.
      const most = Math.min(before.length, after.length);
      let head = 0;
      while (head < most && before.charCodeAt(head) === after.charCodeAt(head)) head += 1;
      let tail = 0;
      while (tail < most - head &&
             before.charCodeAt(before.length - 1 - tail) === after.charCodeAt(after.length - 1 - tail)) tail += 1;
      end = after.length - tail;
    }
    const limit = Math.min(end, end - grown);
    let from = Math.max(0, Math.min(since, limit));
    if (from > 0 && before.slice(0, from) !== after.slice(0, from)) from = 0;
    while (from < limit && before.charCodeAt(from) === after.charCodeAt(from)) from += 1;
    return { from, to: end - grown, text: after.slice(from, end) };
  }

  // The line (from 0) and column of offset in text, counting from a known
  // earlier point { offset, line, column } when given.
  function positionOf(text, offset, known = { offset: 0, line: 0, column: 0 }) {
    let { line } = known;
    let lineStart = known.offset - known.column;
    for (let at = text.indexOf("\n", known.offset); at !== -1 && at < offset; at = text.indexOf("\n", at + 1)) {
      line += 1;
      lineStart = at + 1;
    }
    return { offset, line, column: offset - lineStart };
  }

  // The change as the file's lines take it: { fromLine, fromColumn, toLine,
  // toColumn, text }, lines and columns of the text before it, firstLine
  // being the line of that text's offset 0.
  function asLines(before, change, firstLine = 0) {
    const from = positionOf(before, change.from);
    const to = positionOf(before, change.to, from);
    return { fromLine: firstLine + from.line, fromColumn: from.column,
             toLine: firstLine + to.line, toColumn: to.column, text: change.text };
  }

  ns.textChange = { changeBetween, positionOf, asLines };
})((globalThis.AnimalCheck ??= {}));
