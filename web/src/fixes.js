// The checker's fixes, made in the editor. The checker gives a fix as edits
// of the file's bytes: a line, a byte range of the line as the file holds
// it (its ending included) and the new bytes, with the line's bytes as it
// checked them. Here a fix becomes one change of the editor's text, made as
// one edit of the browser's, so that its undo takes it back; the edited
// file then keeps every other line's bytes.
//
// The editor's text is the bytes decoded in the file's encoding with a
// symbol or a stand-in for each character that shows nothing (text_codec.js):
// so an edit's offsets are found by decoding the line's bytes before them
// with the editor's own decoder, and an edit that reaches into the line's
// ending takes the line break that stands for it. A line the editor changes
// is written again from its text, so a fix is offered only on a line whose
// text gives back its very bytes (not one of a UTF-8 file that holds a
// symbol such as ␀ itself, which is written back as the control it
// stands for), and made only when each line it edits reads as it did in the
// check.
(function (ns) {
  "use strict";

  // The length of the ending that closes line bytes: CR LF, LF, or none.
  function endingLength(bytes) {
    const n = bytes.length;
    if (n > 0 && bytes[n - 1] === 10) return n > 1 && bytes[n - 2] === 13 ? 2 : 1;
    return 0;
  }

  const sameBytes = (a, b) => a !== null && a.length === b.length && a.every((byte, i) => byte === b[i]);

  // The editor's decoder and encoder of each encoding, made once.
  const codecs = new Map();
  function codecOf(encoding) {
    if (!codecs.has(encoding)) {
      codecs.set(encoding, { decode: ns.textCodec.decoder(encoding), encode: ns.textCodec.encoder(encoding) });
    }
    return codecs.get(encoding);
  }

  // One edit in the editor's terms: { line, expect (the line's text as
  // checked), from, to (its range in that text; to is one past the text
  // when the edit takes the line break), text, removes (the whole line
  // goes) }, or null when the editor cannot make it: its range would split
  // a character or a line ending (no edit of the checker's does), or the
  // line or the new text would not be written back as the same bytes.
  function editorEdit(edit, { decode, encode }) {
    const { line, start, end, lineBytes } = edit;
    const ending = endingLength(lineBytes);
    const body = lineBytes.subarray(0, lineBytes.length - ending);
    const takesBreak = ending > 0 && end === lineBytes.length;
    if (start > end || start > body.length || (end > body.length && !takesBreak)) return null;
    const cut = Math.min(end, body.length);
    const [before, middle, after] = [body.subarray(0, start), body.subarray(start, cut), body.subarray(cut)]
      .map((bytes) => decode(bytes));
    const expect = decode(body);
    const text = decode(edit.text);
    if (before + middle + after !== expect || !sameBytes(encode(expect), body) || !sameBytes(encode(text), edit.text)) {
      return null;
    }
    const to = before.length + middle.length + (takesBreak ? 1 : 0);
    return { line, expect, from: before.length, to, text, removes: start === 0 && end === lineBytes.length && text === "" };
  }

  // fix: the checker's { label, choice, edits: [{ line, start, end, text,
  // lineBytes }] } (see checker.js), its texts bytes; encoding: the file's
  // ("utf-8" or "windows-1252"). Returns { label,
  // choice, line (the first it edits), edits (editorEdit's), lines: [{ line,
  // before, after }] (the texts of each line it edits, after null for a
  // line that goes) }, or null for a fix the editor cannot make.
  function forEditor(fix, encoding) {
    const codec = codecOf(encoding);
    const edits = fix.edits.map((edit) => editorEdit(edit, codec));
    if (edits.length === 0 || edits.includes(null)) return null;
    const byLine = [];
    for (const edit of edits) {
      if (byLine.at(-1)?.line !== edit.line) byLine.push({ line: edit.line, before: edit.expect, edits: [] });
      byLine.at(-1).edits.push(edit);
    }
    // A line's edits made from its last, so that each one's offsets hold.
    const lines = byLine.map(({ line, before, edits: onLine }) => ({
      line, before,
      after: onLine.some((edit) => edit.removes) ? null : onLine.reduceRight((text, edit) =>
        text.slice(0, edit.from) + edit.text + text.slice(Math.min(edit.to, before.length)), before),
    }));
    return { label: codec.decode(fix.label), choice: fix.choice, line: edits[0].line, edits, lines };
  }

  // The editor's text offsets of line number (from 1): [start, end) of its
  // text, and whether a line break follows it.
  function lineRange(value, number) {
    let start = 0;
    for (let n = 1; n < number; n += 1) {
      const next = value.indexOf("\n", start);
      if (next === -1) return null;
      start = next + 1;
    }
    const newline = value.indexOf("\n", start);
    return { start, end: newline === -1 ? value.length : newline, broken: newline !== -1 };
  }

  // The fix as one change of value, the editor's text: { from, to, text },
  // value.slice(from, to) replaced by text; null when a line it edits is
  // no longer as the check read it.
  function changeIn(value, fix) {
    let change = null;
    for (const edit of fix.edits) {
      const range = lineRange(value, edit.line);
      if (!range || value.slice(range.start, range.end) !== edit.expect) return null;
      if (edit.to > edit.expect.length && !range.broken) return null;
      const [from, to] = [range.start + edit.from, range.start + edit.to];
      // The edits are in order and apart: the text between two stays as it is.
      if (change) change = { from: change.from, to, text: change.text + value.slice(change.to, from) + edit.text };
      else change = { from, to, text: edit.text };
    }
    return change;
  }

  // Makes the fix (forEditor's) in the editor as one edit of the browser's
  // (one Ctrl+Z takes it back). False when a line it edits is no longer
  // what the fix is for.
  function applyFix(editor, fix) {
    const change = changeIn(editor.value, fix);
    if (!change) return false;
    const { from, to, text } = change;
    const expected = editor.value.slice(0, from) + text + editor.value.slice(to);
    editor.focus({ preventScroll: true });
    editor.setSelectionRange(from, to);
    const document = editor.ownerDocument;
    if (text === "") document.execCommand("delete");
    else document.execCommand("insertText", false, text);
    if (editor.value === expected) return true;
    // A browser whose text area takes no commands: the same edit, though
    // then undo cannot take it back.
    editor.value = expected;
    editor.setSelectionRange(from + text.length, from + text.length);
    editor.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText", bubbles: true }));
    return true;
  }

  ns.fixes = { forEditor, changeIn, applyFix };
})((globalThis.AnimalCheck ??= {}));
