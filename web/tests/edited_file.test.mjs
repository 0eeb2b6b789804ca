// The editor's model of a file under Node: unedited it is the file's bytes,
// whatever they are; edited, untouched lines keep their bytes and endings,
// changed lines keep their own ending, new ones take the file's usual one,
// and the text goes back in the file's own encoding or is refused. Every
// expected file here is written out by hand from those rules.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join } from "node:path";
import { describe, it } from "node:test";

import { root } from "./support/project.mjs";

const require = createRequire(import.meta.url);
for (const script of ["decoding.js", "text_codec.js", "edited_file.js"]) require(join(root, "web/src", script));
const { editedFile, textCodec } = globalThis.AnimalCheck;

const latin1 = (text) => Buffer.from(text, "latin1");
const utf8 = (text) => Buffer.from(text, "utf8");

// The bytes of file after its editor text went through change.
function saved(bytes, change) {
  const file = editedFile.openFile(new Uint8Array(bytes));
  const result = editedFile.edit(file, change(editedFile.textOf(file)));
  assert.ok(result.file, `refused ${result.refused}`);
  return Buffer.from(editedFile.bytesOf(result.file));
}

describe("edited file", () => {
  it("gives back the exact bytes of a file nobody edited, whatever they hold", () => {
    const files = [
      [], [10], [13], [13, 10], [0], latin1("a\r\r\nb\rc\n\n"), [0xef, 0xbb, 0xbf, 0x41, 10],
      [0xff, 0x00, 13, 10, 0x81, 0x8d, 0x8f, 0x90, 0x9d, 0xc3], [0xc3, 0xa9, 0xe2, 0x90, 0x80, 0x7f],
      Array.from({ length: 256 }, (_, i) => i),
    ];
    for (const bytes of files) {
      assert.deepEqual([...saved(bytes, (text) => text)], [...bytes], `bytes ${bytes.slice(0, 12)}`);
    }
  });

  it("keeps untouched lines and each changed line's own ending, and gives new lines the usual one", () => {
    const cases = [
      ["one line of a CR LF file", latin1("a = 1\r\nb = 2\r\nc = 3\r\n"), (t) => t.replace("b = 2", "b = 25"),
       latin1("a = 1\r\nb = 25\r\nc = 3\r\n")],
      ["a line added among mixed endings (CR LF is usual)", latin1("x\r\ny\nz\r\n"), (t) => t.replace("y\n", "y\nnew\n"),
       latin1("x\r\ny\nnew\r\nz\r\n")],
      ["a line added to an LF file", latin1("x\ny\r\nz\n"), (t) => t.replace("x\n", "x\nw\n"), latin1("x\nw\ny\r\nz\n")],
      ["a line split in two", latin1("ab\nc\r\n"), (t) => t.replace("ab", "a\nb"), latin1("a\nb\nc\r\n")],
      ["two lines joined take the first one's ending", latin1("a\r\nb\n"), (t) => t.replace("a\nb", "ab"), latin1("ab\r\n")],
      ["a line deleted", latin1("a\r\nb\nc\r\n"), (t) => t.replace("b\n", ""), latin1("a\r\nc\r\n")],
      ["the last line with no ending keeps none", latin1("a\r\nb"), (t) => t + "c", latin1("a\r\nbc")],
      ["a line break typed at the very end", latin1("a\nb"), (t) => t + "\n", latin1("a\nb\n")],
      ["a line typed after the last line break has none", latin1("a\r\n"), (t) => t + "b", latin1("a\r\nb")],
      ["a lone CR stays in its edited line", latin1("v = 1\r\r\nw\r\n"), (t) => t.replace("1", "2"),
       latin1("v = 2\r\r\nw\r\n")],
      ["NUL and DEL are written back from their symbols", latin1("a\0b\x7f\nc\n"), (t) => t.replace("a", "A"),
       latin1("A\0b\x7f\nc\n")],
      ["Windows-1252 is written back as Windows-1252", latin1("cName = Caf\xe9\r\nv = 1\r\n"),
       (t) => t.replace("Caf\u00e9", "Caf\u00e9 \u20ac \u0161 \u0081"), latin1("cName = Caf\xe9 \x80 \x9a \x81\r\nv = 1\r\n")],
      ["a byte order mark stays on an edited first line", utf8("\ufeffcName = \u00c4\nx\n"), (t) => t.replace("\u00c4", "\u00d6\u2713"),
       utf8("\ufeffcName = \u00d6\u2713\nx\n")],
      ["bytes that are not valid UTF-8 stay in untouched lines", latin1("a\xff\xc3\nb\n"), (t) => t.replace("b", "\u00e9"),
       latin1("a\xff\xc3\n\xe9\n")],
      ["a one-line file's new line is CR LF", latin1("a"), (t) => t + "\nb", latin1("a\r\nb")],
    ];
    for (const [name, bytes, change, expected] of cases) {
      assert.deepEqual(saved(bytes, change).toString("latin1"), expected.toString("latin1"), name);
    }
  });

  it("reads and writes every Windows-1252 byte through its table", () => {
    const every = Uint8Array.from({ length: 255 }, (_, i) => (i < 10 ? i : i + 1));  // all but the line feed
    const bytes = [...latin1("x\r\n"), ...every];
    assert.deepEqual([...saved(bytes, (t) => t.replace("x", "y"))], [...latin1("y\r\n"), ...every]);
    assert.deepEqual([...saved(bytes, (t) => t + "!")], [...latin1("x\r\n"), ...every, 0x21]);
    assert.equal(textCodec.high1252.length, 32);
  });

  it("refuses a character the file's encoding cannot hold, naming it and its line", () => {
    const file = editedFile.openFile(new Uint8Array(latin1("cName = Caf\xe9\nv = 1\n")));
    for (const [typed, refused] of [["\u2713", "\u2713"], ["\u{1f43c}", "\u{1f43c}"], ["\u0100", "\u0100"], ["\u2409", "\u2409"]]) {
      const result = editedFile.edit(file, editedFile.textOf(file).replace("v = 1", `v = 1${typed}`));
      assert.deepEqual(result, { refused, line: 2 }, `typed ${typed}`);
    }
    assert.equal(textCodec.nameOf("\u2713"), "\u2713 (U+2713)");
    const utf = editedFile.openFile(new Uint8Array(utf8("cName = \u00c4\n")));
    assert.ok(editedFile.edit(utf, "cName = \u2713\u{1f43c}\n").file, "UTF-8 holds every character");
    assert.deepEqual(editedFile.edit(utf, "cName = \ud800\n"), { refused: "\ud800", line: 1 });
  });

  it("tells of a UTF-8 file that holds a control symbol itself, and writes it as its control when edited", () => {
    const bytes = utf8("a \u2400 b\n");
    const file = editedFile.openFile(new Uint8Array(bytes));
    assert.equal(file.holdsPictures, true);
    assert.equal(editedFile.openFile(new Uint8Array(latin1("a\0\n"))).holdsPictures, false);
    assert.deepEqual([...saved(bytes, (t) => t)], [...bytes], "unedited, the symbol stays");
    assert.equal(saved(bytes, (t) => t.replace("a", "c")).toString("latin1"), "c \0 b\n");
  });
});
