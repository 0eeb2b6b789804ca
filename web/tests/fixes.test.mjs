// The checker's fixes as the page makes them, under Node: each fix's byte
// edits placed in the editor's text (fixes.js), made there as the editor's
// model takes a change (edited_file.js), give exactly the bytes the edits
// give when made on the file's bytes, and the check of those no longer
// finds what was fixed. Each kind of fix is tried with LF and CR LF line
// ends, with and without a last line end, in UTF-8 (a right-to-left
// override on its line) and in Windows-1252 (a C1 control), and a fix whose
// line has changed is not made.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join } from "node:path";
import { before, describe, it } from "node:test";

import { loadChecker } from "./support/checker_module.mjs";
import { root } from "./support/project.mjs";

const require = createRequire(import.meta.url);
for (const script of ["decoding.js", "visible_text.js", "text_codec.js", "edited_file.js", "text_change.js", "fixes.js"]) {
  require(join(root, "web/src", script));
}
const { editedFile, textCodec, textChange, fixes } = globalThis.AnimalCheck;

let checker;
before(async () => {
  checker = await loadChecker();
});

// Each kind of fix: the file's lines, the finding it mends and which of its
// fixes (a choice has two), and the label it has.
const cases = [
  { lines: ["[cCompatibleTerrain]", "v = 1", "v =100"], code: "pair-no-space-after-equals", label: "Put a space after the '='" },
  { lines: ["cName = Caf\u00e9", "[]", "[1033]"], code: "empty-section", label: "Remove the [] header on line 2" },
  { lines: ["[B]", "a = fPlaySetProbIdle", "; again", "  a = fPlaySetProbIdle", "b = 1"], code: "duplicate-behavior-lines",
    label: "Remove line 4, a copy of line 2" },
  // The last line goes, with or without a line end after it.
  { lines: ["[B]", "a = fPlaySetProbIdle", "a = fPlaySetProbIdle"], code: "duplicate-behavior-lines",
    label: "Remove line 3, a copy of line 2" },
  { lines: ["cAnimalDensity = 20", "cName = x", "cAnimalDensity = 30"], code: "different-animal-density", choice: 1,
    label: "Keep line 3 (cAnimalDensity = 30), remove line 1" },
  { lines: ["; \u00e9t\u00e9", "cFamly = 5300 ; wolves", "cBashStrength = 3"], code: "misspelt-key",
    label: "Rename cFamly to cFamily" },
  // A NUL byte, which the editor shows as its symbol, after the key.
  { lines: ["cFamly = 5300 ;\u0000 NUL", "cBashStrength = 3"], code: "misspelt-key", label: "Rename cFamly to cFamily" },
  { lines: ["cFamily = 5300", "\t[cSuitable\u009dObjects]", "v = 7011", "v = 50"], code: "misspelt-section",
    label: "Rename [cSuitable\u009dObjects] to [cSuitableObjects]" },
  { lines: ["[cSuitableObjects]", "\tV = 7011", "v = 5"], code: "upper-case-v", label: "Write v for V" },
  { lines: ["cTreePref = 35%;x"], code: "junk-after-number", label: "Write 35 for 35%" },
  { lines: ["\ufeffcBashStrength = 5", "cFamily = 5300"], code: "byte-order-mark", label: "Remove the byte order mark" },
];

// The file's lines in an encoding, each first line with a comment that
// holds what the editor shows by a stand-in; Windows-1252's holds a byte
// that is no UTF-8, so that the file is read as Windows-1252.
const encodings = {
  "utf-8": { comment: " ; \u00e9\u202e", bytes: (text) => Buffer.from(text, "utf8") },
  "windows-1252": { comment: " ; \u00e9\u009d",
                    bytes: (text) => Buffer.from(text.replace(/^\ufeff/, "\u00ef\u00bb\u00bf"), "latin1") },
};

function fileOf({ lines }, encoding, ending, last) {
  const text = lines.map((line, i) => (i === 0 ? line + encodings[encoding].comment : line)).join(ending);
  return encodings[encoding].bytes(text + (last ? ending : ""));
}

// The edits made on the bytes themselves, by lines counted at line feeds.
function editedBytes(bytes, edits) {
  const starts = [0];
  bytes.forEach((byte, at) => { if (byte === 10) starts.push(at + 1); });
  let out = Buffer.from(bytes);
  for (const edit of [...edits].reverse()) {
    const start = starts[edit.line - 1];
    out = Buffer.concat([out.subarray(0, start + edit.start), Buffer.from(edit.text), out.subarray(start + edit.end)]);
  }
  return out;
}

// The change made in the editor's model as the text area would make it.
function madeInEditor(file, change) {
  const text = editedFile.textOf(file);
  editedFile.replace(file, textChange.asLines(text, change));
  assert.equal(editedFile.textOf(file), text.slice(0, change.from) + change.text + text.slice(change.to));
}

describe("the checker's fixes in the editor", () => {
  it("give the bytes the edits give, in each encoding and with each line end, and mend what they fix", () => {
    for (const testCase of cases) {
      for (const encoding of Object.keys(encodings)) {
        for (const [ending, last] of [["\n", true], ["\r\n", true], ["\n", false], ["\r\n", false]]) {
          const name = `${testCase.code} in ${encoding}, ${JSON.stringify(ending)}${last ? "" : " but last"}`;
          const bytes = fileOf(testCase, encoding, ending, last);
          const finding = checker.check(bytes, null).findings.find((f) => f.code === testCase.code);
          assert.ok(finding, `${name}: found`);
          const fix = finding.fixes[testCase.choice ?? 0];
          assert.ok(fix, `${name}: a fix is offered`);
          const file = editedFile.openFile(new Uint8Array(bytes));
          assert.equal(file.encoding, encoding, name);
          const shown = fixes.forEditor(fix, encoding);
          assert.equal(textCodec.realText(shown.label), testCase.label, name);
          const change = fixes.changeIn(editedFile.textOf(file), shown);
          assert.ok(change, `${name}: placed in the editor's text`);
          madeInEditor(file, change);
          const after = Buffer.from(editedFile.bytesOf(file));
          assert.ok(after.equals(editedBytes(bytes, fix.edits)), `${name}: ${JSON.stringify(after.toString("latin1"))}`);
          assert.ok(!checker.check(after, null).findings.some((f) => f.code === testCase.code), `${name}: mended`);
        }
      }
    }
  });

  it("shows each line a fix edits before and after it", () => {
    const shownOf = (text, code, choice = 0) => {
      const finding = checker.check(Buffer.from(text, "utf8"), null).findings.find((f) => f.code === code);
      return fixes.forEditor(finding.fixes[choice], "utf-8").lines;
    };
    assert.deepEqual(shownOf("cFamly = 5300\r\n", "misspelt-key"), [{ line: 1, before: "cFamly = 5300", after: "cFamily = 5300" }]);
    assert.deepEqual(shownOf("cAnimalDensity = 20\ncAnimalDensity = 30\n", "different-animal-density", 1),
                     [{ line: 1, before: "cAnimalDensity = 20", after: null }]);
    // A stand-in counts as the one character it shows.
    const override = textCodec.decoder("utf-8")(Buffer.from("\u202e"));
    assert.equal(override.length, 1);
    assert.deepEqual(shownOf("cTreePref = 35x ; \u202e\n", "junk-after-number"),
                     [{ line: 1, before: `cTreePref = 35x ; ${override}`, after: `cTreePref = 35 ; ${override}` }]);
  });

  it("offers no fix on a line whose text the editor would not write back as its bytes", () => {
    // A UTF-8 file holding the symbol of a NUL itself: an edited line writes it as a NUL.
    const finding = checker.check(Buffer.from("cFamly = 5300 ; \u2400\n", "utf8"), null).findings.find((f) => f.code === "misspelt-key");
    assert.equal(finding.fixes.length, 1, "the checker offers it");
    assert.equal(fixes.forEditor(finding.fixes[0], "utf-8"), null);
  });

  it("makes no fix whose line has changed since the check, nor one on a line that moved", () => {
    const bytes = Buffer.from("cName = x\ncTreePref = 35%\n");
    const finding = checker.check(bytes, null).findings.find((f) => f.code === "junk-after-number");
    const shown = fixes.forEditor(finding.fixes[0], "utf-8");
    assert.deepEqual(fixes.changeIn("cName = x\ncTreePref = 35%\n", shown), { from: 24, to: 25, text: "" });
    for (const text of ["cName = x\ncTreePref = 35%x\n", "cTreePref = 35%\n", "; new\ncName = x\ncTreePref = 35%\n"]) {
      assert.equal(fixes.changeIn(text, shown), null, JSON.stringify(text));
    }
    // A line removed with its line end that has none any more: the line after it went.
    const duplicate = checker.check(Buffer.from("[B]\na = fPlaySetProbIdle\na = fPlaySetProbIdle\nb = 1\n"), null)
      .findings.find((f) => f.code === "duplicate-behavior-lines");
    const removal = fixes.forEditor(duplicate.fixes[0], "utf-8");
    assert.equal(fixes.changeIn("[B]\na = fPlaySetProbIdle\na = fPlaySetProbIdle", removal), null);
  });
});
