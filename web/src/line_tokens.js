// One line of the editor's text split as the checker splits a line: the
// key up to the first '=', blank or ';', then after an '=' the value word.
// The page uses it only to find where a name or value stands on a line;
// what the checker found comes from the checker itself.
(function (ns) {
  "use strict";

  // What the checker reads of a line at once: longer lines reach it in
  // pieces, and a piece that starts mid-line is split otherwise.
  const kPieceBytes = 199;

  const isBlank = (c) => c === " " || c === "\t";
  const endsKey = (c) => c === "=" || c === ";" || isBlank(c);

  // null for a line the checker skips (empty, blank, a comment, or one
  // that starts with '='); otherwise { key, keyStart, keyEnd, equals (the
  // index of the '=' after the key, or -1), valueStart, valueEnd, value
  // (the whole word, however long) }.
  function splitLine(text) {
    let i = 0;
    while (i < text.length && isBlank(text[i])) i += 1;
    if (i === text.length || text[i] === ";" || text[i] === "=") return null;
    const keyStart = i;
    while (i < text.length && !endsKey(text[i])) i += 1;
    const keyEnd = i;
    while (i < text.length && isBlank(text[i])) i += 1;
    const line = { key: text.slice(keyStart, keyEnd), keyStart, keyEnd, equals: -1, valueStart: i, valueEnd: i, value: "" };
    if (text[i] !== "=") return line;
    line.equals = i;
    i += 1;
    while (i < text.length && isBlank(text[i])) i += 1;
    line.valueStart = i;
    while (i < text.length && !isBlank(text[i]) && text[i] !== ";") i += 1;
    line.valueEnd = i;
    line.value = text.slice(line.valueStart, i);
    return line;
  }

  // Whether the checker reads line number (from 1) of the edited file whole,
  // in one piece, and its text is exactly its bytes' characters: no NUL,
  // which ends what the checker sees, and no symbol standing for a control.
  // Line number (from 1) of the edited file, or null past its ends.
  function lineOf(file, number) {
    return number >= 1 && number <= ns.editedFile.lineCount(file) ? ns.editedFile.lineAt(file, number - 1) : null;
  }

  function readWhole(file, number) {
    const line = lineOf(file, number);
    if (!line) return false;
    if (line.bytes.length + line.ending.length > kPieceBytes) return false;
    return !/[\u2400-\u2421]/.test(line.text);
  }

  ns.lineTokens = { splitLine, readWhole, lineOf };
})((globalThis.AnimalCheck ??= {}));
