// The editor's model of a file under Node: unedited it is the file's bytes,
// whatever they are; edited one change at a time, the lines a change does
// not reach keep their bytes and endings, changed lines keep their own
// ending, new ones take the file's usual one, and the text goes back in the
// file's own encoding or is refused. Every expected file here is written
// out by hand from those rules.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join } from "node:path";
import { describe, it } from "node:test";

import { root } from "./support/project.mjs";

const require = createRequire(import.meta.url);
for (const script of ["decoding.js", "visible_text.js", "text_codec.js", "edited_file.js", "text_change.js"]) require(join(root, "web/src", script));
const { editedFile, textCodec, textChange } = globalThis.AnimalCheck;

const latin1 = (text) => Buffer.from(text, "latin1");
const utf8 = (text) => Buffer.from(text, "utf8");

// An edit as a table writes it: [line, column] to [line, column] (lines
// from 1, as the editor numbers them) replaced by text, restoring or not.
const edit = ([fromLine, fromColumn], [toLine, toColumn], text, restoring = false) =>
  ({ fromLine: fromLine - 1, fromColumn, toLine: toLine - 1, toColumn, text, restoring });
const type = (at, text, restoring = false) => edit(at, at, text, restoring);

function open(bytes) {
  return editedFile.openFile(new Uint8Array(bytes));
}

// The bytes of the file after the edits, checking that the model's text is
// the text an editor would hold after them.
function saved(bytes, edits) {
  const file = open(bytes);
  for (const { restoring, ...change } of edits) {
    const text = editedFile.textOf(file);
    editedFile.replace(file, change, restoring);
    const from = offsetOf(text, change.fromLine, change.fromColumn);
    const to = offsetOf(text, change.toLine, change.toColumn);
    assert.equal(editedFile.textOf(file), text.slice(0, from) + change.text + text.slice(to), "the model's text");
  }
  assert.equal(editedFile.firstRefused(file), null);
  return Buffer.from(editedFile.bytesOf(file));
}

function offsetOf(text, line, column) {
  let at = 0;
  for (let i = 0; i < line; i += 1) at = text.indexOf("\n", at) + 1;
  return at + column;
}

describe("edited file", () => {
  it("gives back the exact bytes of a file nobody edited, whatever they hold", () => {
    const files = [
      [], [10], [13], [13, 10], [0], latin1("a\r\r\nb\rc\n\n"), [0xef, 0xbb, 0xbf, 0x41, 10],
      [0xff, 0x00, 13, 10, 0x81, 0x8d, 0x8f, 0x90, 0x9d, 0xc3], [0xc3, 0xa9, 0xe2, 0x90, 0x80, 0x7f],
      Array.from({ length: 256 }, (_, i) => i),
    ];
    for (const bytes of files) {
      assert.deepEqual([...saved(bytes, [])], [...bytes], `bytes ${bytes.slice(0, 12)}`);
    }
  });

  it("changes only the lines an edit reaches, each keeping its own ending, new ones the usual", () => {
    const cases = [
      ["one line of a CR LF file", "a = 1\r\nb = 2\r\nc = 3\r\n", [type([2, 5], "5")], "a = 1\r\nb = 25\r\nc = 3\r\n"],
      ["a line added among mixed endings (CR LF is usual)", "x\r\ny\nz\r\n", [type([2, 1], "\n"), type([3, 0], "new")],
       "x\r\ny\nnew\r\nz\r\n"],
      ["a line added to an LF file", "x\ny\r\nz\n", [type([1, 1], "\nw")], "x\nw\ny\r\nz\n"],
      ["a line pasted at the start of a line", "x\r\ny\n", [type([2, 0], "w\n")], "x\r\nw\ny\n"],
      ["a line split in two", "ab\r\nc\n", [type([1, 1], "\n")], "a\r\nb\nc\n"],
      ["two lines joined take the first one's ending", "a\r\nb\n", [edit([1, 1], [2, 0], "")], "ab\r\n"],
      ["a whole line selected and deleted", "a\r\nb\nc\r\n", [edit([2, 0], [3, 0], "")], "a\r\nc\r\n"],
      ["a line emptied, then joined to the one above", "a\nb\r\nc\n", [edit([2, 0], [2, 1], ""), edit([1, 1], [2, 0], "")],
       "a\nc\n"],
      ["an empty line before a line, deleted by Backspace", "\nb\r\n", [edit([1, 0], [2, 0], "")], "b\r\n"],
      ["the last line with no ending keeps none", "a\r\nb", [type([2, 1], "c")], "a\r\nbc"],
      ["a line break typed at the very end", "a\nb", [type([2, 1], "\n")], "a\nb\n"],
      ["a line typed after the last line break has none", "a\r\n", [type([2, 0], "b")], "a\r\nb"],
      ["everything deleted", "a\r\nb\n", [edit([1, 0], [3, 0], "")], ""],
      ["a lone CR stays in its edited line", "v = 1\r\r\nw\r\n", [edit([1, 4], [1, 5], "2")], "v = 2\r\r\nw\r\n"],
      ["NUL and DEL are written back from their symbols", "a\0b\x7f\nc\n", [edit([1, 0], [1, 1], "A")], "A\0b\x7f\nc\n"],
      ["Windows-1252 is written back as Windows-1252", "cName = Caf\xe9\r\nv = 1\r\n",
       [type([1, 12], " \u20ac \u0161 \u0081")], "cName = Caf\xe9 \x80 \x9a \x81\r\nv = 1\r\n"],
      ["bytes that are not valid UTF-8 stay in untouched lines", "a\xff\xc3\nb\n", [edit([2, 0], [2, 1], "\u00e9")],
       "a\xff\xc3\n\xe9\n"],
      ["a one-line file's new line is CR LF", "a", [type([1, 1], "\nb")], "a\r\nb"],
    ];
    for (const [name, bytes, edits, expected] of cases) {
      assert.deepEqual(saved(latin1(bytes), edits).toString("latin1"), expected, name);
    }
    assert.equal(saved(utf8("\ufeffcName = \u00c4\nx\n"), [edit([1, 9], [1, 10], "\u00d6\u2713")]).toString("utf8"),
                 "\ufeffcName = \u00d6\u2713\nx\n", "a byte order mark stays on an edited first line");
  });

  it("deletes the very line chosen of two that read the same, the other keeping its ending", () => {
    const cases = [
      ["the first of two", "v = 10\nv = 10\r\nX", [edit([1, 0], [2, 0], "")], "v = 10\r\nX"],
      ["the second of two", "v = 10\nv = 10\r\nX", [edit([2, 0], [3, 0], "")], "v = 10\nX"],
      ["the second, from the end of the first", "v = 10\nv = 10\r\nX", [edit([1, 6], [2, 6], "")], "v = 10\nX"],
      ["the first of two empty lines", "\n\r\nX", [edit([1, 0], [2, 0], "")], "\r\nX"],
      ["the second of two empty lines, by Delete at its end", "\n\r\nX", [edit([2, 0], [3, 0], "")], "\nX"],
    ];
    for (const [name, bytes, edits, expected] of cases) {
      assert.deepEqual(saved(latin1(bytes), edits).toString("latin1"), expected, name);
    }
  });

  it("gives lines that come back by undo or a paste the bytes and endings they left with", () => {
    // An LF file with one CR LF line; Windows-1252 holding a symbol's byte.
    const bytes = "a\nv = 10\r\nv = 10\nb\x80\r\nc\n";
    const cases = [
      ["two lines deleted and brought back", [edit([2, 0], [4, 0], ""), type([2, 0], "v = 10\nv = 10\n", true)], bytes],
      ["a line cut and pasted elsewhere", [edit([2, 0], [3, 0], ""), type([4, 0], "v = 10\n", true)],
       "a\nv = 10\nb\x80\r\nv = 10\r\nc\n"],
      ["a join undone", [edit([3, 6], [4, 0], ""), type([3, 6], "\n", true)], bytes],
      ["typed, not restored: a new line takes the usual ending", [edit([2, 0], [3, 0], ""), type([2, 0], "v = 10\n")],
       "a\nv = 10\nv = 10\nb\x80\r\nc\n"],
    ];
    for (const [name, edits, expected] of cases) {
      assert.deepEqual(saved(latin1(bytes), edits).toString("latin1"), expected, name);
    }
  });

  it("undoes and redoes each edit exactly, bytes, endings and where the text changed", () => {
    const bytes = latin1("a\r\nv = 10\nv = 10\r\nb\x80\n\nc");
    const edits = [edit([2, 0], [3, 0], ""), type([1, 1], "\nnew"), edit([3, 6], [5, 0], "X"), type([4, 1], "\u20ac\n"),
                   edit([1, 0], [5, 0], "")];
    const file = open(bytes);
    const states = [Buffer.from(editedFile.bytesOf(file))];
    for (const change of edits) {
      editedFile.replace(file, change);
      states.push(Buffer.from(editedFile.bytesOf(file)));
    }
    for (let i = edits.length - 1; i >= 0; i -= 1) {
      const { from, to } = editedFile.undo(file);
      assert.deepEqual([from, to], [{ line: edits[i].fromLine, column: edits[i].fromColumn },
                                    { line: edits[i].toLine, column: edits[i].toColumn }], `undo ${i}: the text brought back`);
      assert.ok(Buffer.from(editedFile.bytesOf(file)).equals(states[i]), `undo ${i}`);
    }
    assert.equal(editedFile.undo(file), null, "nothing more to undo");
    assert.deepEqual(file.segments, [{ first: 0, count: 6 }], "the lines as read, as read");
    for (let i = 0; i < edits.length; i += 1) {
      editedFile.redo(file);
      assert.ok(Buffer.from(editedFile.bytesOf(file)).equals(states[i + 1]), `redo ${i}`);
    }
    assert.equal(editedFile.redo(file), null, "nothing more to redo");
    // A new edit after an undo leaves nothing to redo.
    editedFile.undo(file);
    editedFile.replace(file, type([1, 0], "z"));
    assert.equal(editedFile.redo(file), null);
  });

  it("keeps every line two edits do not reach, however far apart they are", () => {
    // Enter in line 12 and Backspace at the start of line 4, in one pause
    // or not: every line between keeps its bytes, symbols and all.
    const lines = ["[Characteristics/Integers]", "cBashStrength = 30", "cFamily = 5204", "cGenus = 6120",
                   "x \u2400 \u240d \u2421 y", "cHabitat = 9407", "v = 1\0", "cNameID = 19000", "", "\u00e9t\u00e9",
                   "cSwims = 0", "cKeeperFoodType = 1", "cHabitatSize = 100"];
    const endings = ["\r\n", "\n", "\r\n", "\r\n", "\n", "\r\n", "\r\r\n", "\r\n", "\n", "\r\n", "\n", "\n", ""];
    const bytes = utf8(lines.map((line, i) => line + endings[i]).join(""));
    const result = saved(bytes, [type([12, 7], "\n"), edit([3, 14], [4, 0], "")]);
    // Line 12 split: its first part keeps its ending, the new line takes
    // the usual (CR LF, 7 of 12); line 4 joined into line 3 takes line 3's.
    const expected = lines.slice(0, 2).map((line, i) => line + endings[i]).join("") +
      "cFamily = 5204cGenus = 6120\r\n" + lines.slice(4, 11).map((line, i) => line + endings[i + 4]).join("") +
      "cKeeper\nFoodType = 1\r\n" + lines[12];
    assert.equal(result.toString("utf8"), expected);
  });

  it("reads and writes every Windows-1252 byte through its table", () => {
    const every = Uint8Array.from({ length: 255 }, (_, i) => (i < 10 ? i : i + 1));  // all but the line feed
    const bytes = [...latin1("x\r\n"), ...every];
    assert.deepEqual([...saved(bytes, [edit([1, 0], [1, 1], "y")])], [...latin1("y\r\n"), ...every]);
    assert.deepEqual([...saved(bytes, [type([2, 255], "!")])], [...latin1("x\r\n"), ...every, 0x21]);
    assert.equal(textCodec.high1252.length, 32);
  });

  it("holds a line the encoding cannot hold, naming it and its line, until it is mended", () => {
    for (const [typed, refused] of [["\u2713", "\u2713"], ["\u{1f43c}", "\u{1f43c}"], ["\u0100", "\u0100"], ["\u2409", "\u2409"]]) {
      const file = open(latin1("cName = Caf\xe9\nv = 1\n"));
      editedFile.replace(file, type([2, 5], `x${typed}`));
      assert.deepEqual(editedFile.firstRefused(file), { line: 2, character: refused }, `typed ${typed}`);
      editedFile.replace(file, edit([2, 6], [2, 6 + typed.length], ""));
      assert.equal(editedFile.firstRefused(file), null, `${typed} taken out`);
      assert.equal(Buffer.from(editedFile.bytesOf(file)).toString("latin1"), "cName = Caf\xe9\nv = 1x\n");
    }
    assert.equal(textCodec.nameOf("\u2713"), "\u2713 (U+2713)");
    const utf = open(utf8("cName = \u00c4\n"));
    editedFile.replace(utf, type([1, 9], "\u2713\u{1f43c}"));
    assert.equal(editedFile.firstRefused(utf), null, "UTF-8 holds every character");
    editedFile.replace(utf, type([1, 0], "\ud800"));
    assert.deepEqual(editedFile.firstRefused(utf), { line: 1, character: "\ud800" });
  });

  it("tells of a UTF-8 file that holds a control symbol itself, and writes it as its control when edited", () => {
    const bytes = utf8("a \u2400 b\n");
    const file = open(bytes);
    assert.equal(file.holdsPictures, true);
    assert.equal(open(latin1("a\0\n")).holdsPictures, false);
    assert.deepEqual([...saved(bytes, [])], [...bytes], "unedited, the symbol stays");
    assert.equal(saved(bytes, [edit([1, 0], [1, 1], "c")]).toString("latin1"), "c \0 b\n");
  });

  it("shows a C1 control or a character that orders text by a stand-in, and writes it back as itself", () => {
    const cases = [
      // [name, bytes, the line's text in the editor once the stand-ins are made real again]
      ["a right-to-left override in UTF-8", utf8("\u202e0025 = ylimaFc\n"), "\u202e0025 = ylimaFc"],
      ["a C1 control in UTF-8", utf8("[cSuitable\u009dObjects]\n"), "[cSuitable\u009dObjects]"],
      ["a byte Windows-1252 leaves undefined", latin1("[cSuitable\x9dObjects]\xe9\n"), "[cSuitable\u009dObjects]\u00e9"],
    ];
    for (const [name, bytes, real] of cases) {
      const file = open(bytes);
      const { text } = editedFile.lineAt(file, 0);
      assert.equal(textCodec.standInsIn(text).length, 1, `${name}: one stand-in`);
      assert.ok(!/[\u0080-\u009f\u202e]/.test(text), `${name}: nothing the text area hides or reorders by`);
      assert.equal(textCodec.realText(text), real, name);
      // Edited after the stand-in, the line is written with the character it stands for.
      const edited = saved(bytes, [type([1, text.length], "!")]);
      assert.deepEqual([...edited], [...bytes.subarray(0, bytes.length - 1), 0x21, 0x0a], name);
    }
    assert.equal(textCodec.nameOf("\u202e"), "<RLO> (U+202E)");
    // A UTF-8 file of stand-ins itself is told of, as one of control symbols is.
    assert.equal(open(utf8("a \ue000 b\n")).holdsPictures, true);
  });

  it("shows the start of a line of megabytes, and tells its length and emptiness, as its whole text would", () => {
    // One line of 3 MiB and more (its carriage returns no line ends), its
    // characters of one to four bytes across each megabyte's edge.
    const long = "\u00e9\u20ac\ud83d\ude00a\r".repeat(300000);
    const cases = [
      ["UTF-8", utf8(`${long}\n\nlast`)],
      ["Windows-1252", latin1(`${"\xe9\x80a\r".repeat(800000)}\r\n\r\nlast`)],
    ];
    for (const [name, bytes] of cases) {
      const file = open(bytes);
      const { text } = editedFile.lineAt(file, 0);
      assert.ok(bytes.length > 3 << 20, name);
      for (const limit of [1, 7, 10000]) {
        assert.deepEqual(editedFile.textStart(file, 0, limit), { text: text.slice(0, limit), more: true }, `${name}: ${limit}`);
      }
      assert.deepEqual(editedFile.textStart(file, 2, 10), { text: "last", more: false }, name);
      assert.deepEqual(editedFile.longLine(file, 10000), { line: 1, length: text.length }, name);
      assert.deepEqual([0, 1, 2].map((line) => editedFile.isEmpty(file, line)), [false, true, false], name);
    }
    // An edited line is told of by its text.
    const file = open(utf8("a\nb\n"));
    editedFile.replace(file, { fromLine: 0, fromColumn: 0, toLine: 0, toColumn: 1, text: "" });
    assert.deepEqual([0, 1, 2].map((line) => editedFile.isEmpty(file, line)), [true, false, true]);
  });
});

describe("text change", () => {
  it("finds the range one input event replaced, anchored at the cursor where the text repeats", () => {
    const cases = [
      // [name, before, after, caret after, selection start before, { from, to, text }]
      ["a key typed", "ab", "axb", 2, 1, { from: 1, to: 1, text: "x" }],
      ["the same letter typed before its twin", "a", "aa", 1, 0, { from: 0, to: 0, text: "a" }],
      ["the first of two equal lines deleted", "v\nv\nX", "v\nX", 0, 0, { from: 0, to: 2, text: "" }],
      ["the second of two equal lines deleted", "v\nv\nX", "v\nX", 2, 2, { from: 2, to: 4, text: "" }],
      ["Backspace at the start of a line", "ab\ncd", "abcd", 2, 3, { from: 2, to: 3, text: "" }],
      ["undo of a deletion, the selection restored", "a\nef", "abcd\nef", 4, 1, { from: 1, to: 1, text: "bcd" }],
      ["no cursor to go by: after what the two share", "aa", "a", -1, 0, { from: 1, to: 2, text: "" }],
      ["a cursor that does not end the change is not trusted", "abc", "abXc", 1, 0, { from: 2, to: 2, text: "X" }],
    ];
    for (const [name, before, after, caret, since, expected] of cases) {
      assert.deepEqual(textChange.changeBetween(before, after, caret, since), expected, name);
    }
    assert.equal(textChange.changeBetween("same", "same", 2, 0), null);
    assert.deepEqual(textChange.asLines("ab\ncd\nef", { from: 4, to: 7, text: "Z" }, 10),
                     { fromLine: 11, fromColumn: 1, toLine: 12, toColumn: 1, text: "Z" });
  });
});
