// Mends the page can make in one click: only where the change is
// mechanical and its result certain, never where it would have to guess a
// value. Each fix is one change inside one line, or the removal of one
// line, made through the editor as one edit, so that the browser's undo
// takes it back; the edited file keeps every other line's bytes.
//
// A fix is offered only for a line the checker reads whole and whose text
// is still the one that drew the finding, checked again when it is applied.
(function (ns) {
  "use strict";

  const { splitLine, readWhole, lineOf } = ns.lineTokens;
  const textAt = (file, number) => lineOf(file, number)?.text;

  // { kind, label, line, expect (the line's text now), start, end,
  // text (what replaces start..end), remove (the whole line goes), after
  // (the line's text after it, "" when it goes) }.
  function change(kind, label, line, expect, start, end, text) {
    return { kind, label, line, expect, start, end, text, remove: false,
             after: expect.slice(0, start) + text + expect.slice(end) };
  }

  function removal(kind, label, line, expect) {
    return { kind, label, line, expect, start: 0, end: expect.length, text: "", remove: true, after: "" };
  }

  // The lines the checker reads as lines (not skipped), from 1.
  function splitAt(file, number) {
    return readWhole(file, number) ? splitLine(textAt(file, number)) : null;
  }

  // v=5 or v =5: the '=' gets a blank on both sides. With no value right
  // after the '=' (v =, v=;) it is no mend: the line would then be read as
  // a pair line with an empty value.
  function spaceAfterEquals(file, finding) {
    const number = finding.lines[0];
    const line = splitAt(file, number);
    const text = textAt(file, number);
    if (!line || line.key !== "v" || line.equals < 0 || line.value === "" || line.valueStart !== line.equals + 1) return [];
    const written = line.keyEnd === line.equals ? " = " : "= ";
    return [change("space-after-equals", "Put a space after the '='", number, text, line.equals, line.equals + 1, written)];
  }

  // Whether a [] header on this line can go without moving any line into
  // another section: nothing but skipped lines follows it before the next
  // header or the end, or no header comes before it (the lines there are in
  // no section, as they are after []).
  function headerCanGo(file, number) {
    const isHeader = (n) => splitLine(textAt(file, n))?.key.startsWith("[") ?? false;
    let before = false;
    for (let n = number - 1; n >= 1 && !before; n -= 1) {
      if (!readWhole(file, n)) return false;
      before = isHeader(n);
    }
    if (!before) return true;
    for (let n = number + 1; n <= ns.editedFile.lineCount(file); n += 1) {
      if (!readWhole(file, n)) return false;
      if (splitLine(textAt(file, n))) return isHeader(n);
    }
    return true;
  }

  function removeEmptyHeader(file, finding) {
    return finding.lines.filter((number) => splitAt(file, number)?.key === "[]" && headerCanGo(file, number))
      .map((number) => removal("remove-line", `Remove the [] header on line ${number}`, number, textAt(file, number)));
  }

  // Of two behaviour lines in a row that are the same line (blanks around
  // it aside), the later one goes; two that differ are both kept, as the
  // page cannot tell which one was meant.
  function removeDuplicateLine(file, finding) {
    const fixes = [];
    for (let i = 0; i + 1 < finding.lines.length; i += 1) {
      const [first, second] = [finding.lines[i], finding.lines[i + 1]];
      const a = splitAt(file, first);
      const b = splitAt(file, second);
      if (!a || !b || a.key === "v" || a.key === "V") continue;
      if (textAt(file, first).trim() !== textAt(file, second).trim()) continue;
      let between = true;
      for (let n = first + 1; n < second; n += 1) between &&= readWhole(file, n) && splitLine(textAt(file, n)) === null;
      if (!between) continue;
      fixes.push(removal("remove-line", `Remove line ${second}, a copy of line ${first}`, second, textAt(file, second)));
    }
    return fixes;
  }

  // Repeated settings that differ: the user picks the line to keep, and
  // the other line of the finding goes.
  const repeatedKeys = { "different-animal-density": "cAnimalDensity", "different-min-animals": "cNumberAnimalsMin" };
  function keepOne(file, finding) {
    const key = repeatedKeys[finding.code];
    if (finding.lines.length !== 2) return [];
    const [a, b] = finding.lines;
    if (splitAt(file, a)?.key !== key || splitAt(file, b)?.key !== key) return [];
    return [[a, b], [b, a]].map(([keep, drop]) => ({
      ...removal("keep-line", `Keep line ${keep} (${textAt(file, keep).trim()}), remove line ${drop}`, drop,
                 textAt(file, drop)),
      keep,
    }));
  }

  // A note's word replaced by its suggestion: the key or header (a
  // misspelling, 'V'), or a value by the number the checker reads of it.
  function renameKey(file, finding, suggestion, kind, label) {
    const number = finding.lines[0];
    const line = splitAt(file, number);
    if (!line || !suggestion) return [];
    const named = finding.code === "upper-case-v" ? line.key === "V" : finding.message.startsWith(`${line.key} `);
    if (!named) return [];
    const text = textAt(file, number);
    return [change(kind, label(line.key), number, text, line.keyStart, line.keyEnd, suggestion)];
  }

  // What may follow a number and still be part of a number: more digits
  // after a decimal, thousands or range mark, an exponent, or after a 0 the
  // letter of a base (0x1F). Cutting that off would write another number
  // than the one meant, so only a unit or junk that no number goes on with
  // (30%, 30abc) is cut off, and the number is kept as written.
  const continuesNumber = (digits, rest) =>
    /^([.,:/_'-]?[0-9]|[eE][+-]?[0-9])/.test(rest) || (/^[+-]?0$/.test(digits) && /^[xXbBoO]/.test(rest));

  function dropJunk(file, finding, suggestion) {
    const number = finding.lines[0];
    const line = splitAt(file, number);
    if (!line || line.equals < 0 || !/^[+-]?[0-9]+$/.test(suggestion)) return [];
    if (!finding.message.startsWith(`The value ${line.value} is read as`)) return [];
    const digits = /^[+-]?[0-9]+/.exec(line.value)?.[0];
    if (!digits || Number(digits) !== Number(suggestion)) return [];
    const rest = line.value.slice(digits.length);
    if (continuesNumber(digits, rest)) return [];
    const text = textAt(file, number);
    const cut = line.valueStart + digits.length;
    return [change("drop-junk", `Write ${digits} for ${line.value}`, number, text, cut, line.valueEnd, "")];
  }

  // The mark as the editor holds it: one character read as UTF-8, the
  // three of its bytes read as Windows-1252.
  const byteOrderMarks = { "utf-8": "\ufeff", "windows-1252": "\u00ef\u00bb\u00bf" };
  function dropByteOrderMark(file) {
    const mark = byteOrderMarks[file.encoding];
    const text = textAt(file, 1) ?? "";
    if (!readWhole(file, 1) || !text.startsWith(mark)) return [];
    return [change("drop-bom", "Remove the byte order mark", 1, text, 0, mark.length, "")];
  }

  // finding: { code, lines, message (text), suggestion (text) }; file: the
  // edited file the check was of. Returns the fixes it offers, maybe none.
  function fixesFor(file, finding) {
    switch (finding.code) {
      case "pair-no-space-after-equals": return spaceAfterEquals(file, finding);
      case "empty-section": return removeEmptyHeader(file, finding);
      case "duplicate-behavior-lines": return removeDuplicateLine(file, finding);
      case "different-animal-density":
      case "different-min-animals": return keepOne(file, finding);
      case "misspelt-key":
      case "misspelt-section":
        return renameKey(file, finding, finding.suggestion, "rename", (key) => `Rename ${key} to ${finding.suggestion}`);
      case "upper-case-v": return renameKey(file, finding, "v", "lower-case-v", () => "Write v for V");
      case "junk-after-number": return dropJunk(file, finding, finding.suggestion);
      case "byte-order-mark": return dropByteOrderMark(file);
      default: return [];
    }
  }

  // The editor's text offsets of line number (from 1): [start, end) of its
  // text, and the range to delete when the whole line goes.
  function lineRange(value, number) {
    let start = 0;
    for (let n = 1; n < number; n += 1) {
      const next = value.indexOf("\n", start);
      if (next === -1) return null;
      start = next + 1;
    }
    const newline = value.indexOf("\n", start);
    const end = newline === -1 ? value.length : newline;
    // The last line takes the line break before it, so no empty row is left.
    const whole = newline !== -1 ? [start, newline + 1] : [start > 0 ? start - 1 : 0, end];
    return { start, end, whole };
  }

  // Makes the fix in the editor as one edit of the browser's (one Ctrl+Z
  // takes it back). False when the line is no longer what the fix is for.
  function applyFix(editor, fix) {
    const range = lineRange(editor.value, fix.line);
    if (!range || editor.value.slice(range.start, range.end) !== fix.expect) return false;
    const [from, to] = fix.remove ? range.whole : [range.start + fix.start, range.start + fix.end];
    const expected = editor.value.slice(0, from) + fix.text + editor.value.slice(to);
    editor.focus({ preventScroll: true });
    editor.setSelectionRange(from, to);
    const document = editor.ownerDocument;
    if (fix.text === "") document.execCommand("delete");
    else document.execCommand("insertText", false, fix.text);
    if (editor.value === expected) return true;
    // A browser whose text area takes no commands: the same edit, though
    // then undo cannot take it back.
    editor.value = expected;
    editor.setSelectionRange(from + fix.text.length, from + fix.text.length);
    editor.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText", bubbles: true }));
    return true;
  }

  ns.fixes = { fixesFor, applyFix };
})((globalThis.AnimalCheck ??= {}));
