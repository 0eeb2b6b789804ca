// The page as an editor, in headless Chromium: typing re-checks after a
// pause, "Save animal file" gives back every byte nobody touched and writes
// edited lines in the file's own endings and encoding, a character the
// encoding cannot hold is refused, and the check runs on the saved bytes.
import assert from "node:assert/strict";
import { existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { afterTyping, choose, cursorAfter, dropFiles, launchBrowser, oneCheck, savedAnimal, savedReport, shownCounts }
  from "./support/browser.mjs";
import { buildDir, goldenCases, nativeReport, scratchFolder } from "./support/project.mjs";

let chromium;
let scratch;

before(async () => {
  chromium = await launchBrowser();
  scratch = scratchFolder("animal-check-editor-");
});
after(async () => {
  await chromium?.close();
  scratch?.remove();
});

const writeScratch = (name, bytes) => scratch.write(name, bytes);

const latin1 = (text) => Buffer.from(text, "latin1");
const editorText = (page) => page.$eval("#editor", (editor) => editor.value);
const message = (page) => page.$eval("#editor-message", (m) => (m.hidden ? "" : m.textContent));

// The report the page shows is the command line's report of the bytes
// a#save-animal holds: the check ran on exactly what is saved.
async function expectCheckedAsSaved(page, label) {
  const saved = await savedAnimal(page);
  const path = writeScratch("saved.uca", saved.bytes);
  assert.ok((await savedReport(page)).bytes.equals(nativeReport(path, null)), `${label}: the report is of the saved bytes`);
  return saved;
}

async function expectSaved(page, bytes, name) {
  const saved = await savedAnimal(page);
  assert.equal(saved.download, name);
  assert.ok(saved.bytes.equals(bytes), `${name}: saved bytes`);
  return saved;
}

async function expectPageFine(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
  assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0, "nothing is stored");
  await page.close();
}

const draft = [
  "cName = Otter", "cDeathChance = 101", "cSickChance = 5", "[cCompatibleTerrain]", "v = 0", "v = 12x", "",
].join("\r\n");

describe("editor", () => {
  it("re-checks what is typed after a pause, with the counts, links and marks of the new text", async (t) => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("otter.uca", draft)));
    const before = await shownCounts(page);
    assert.deepEqual(await page.$$eval("#report [data-line]", (l) => l.map((a) => Number(a.dataset.line))), [2, 6]);
    // Mend the death chance, then add a line above the bad v line.
    await cursorAfter(page, "cDeathChance = 101");
    await page.evaluate(() => {
      window.typedAt = performance.now();
      new MutationObserver((_, observer) => { window.checkedAt = performance.now(); observer.disconnect(); })
        .observe(document.body, { attributes: true, attributeFilter: ["data-checks"] });
    });
    await afterTyping(page, () => page.keyboard.press("Backspace"));
    const pause = await page.evaluate(() => window.checkedAt - window.typedAt);
    t.diagnostic(`report after a key: ${pause.toFixed(0)} ms (the pause is 150 ms)`);
    assert.ok(pause >= 150, "the check waits for a pause");
    let counts = await shownCounts(page);
    assert.equal(counts[1], before[1] - 1, "one warning fewer");
    await cursorAfter(page, "cSickChance = 5");
    await afterTyping(page, () => page.keyboard.type("\n; mended"));
    assert.deepEqual(await page.$$eval("#report [data-line]", (l) => l.map((a) => Number(a.dataset.line))), [7]);
    assert.deepEqual(await page.$$eval("#file-view .line-mark.marked", (m) => m.map((b) => Number(b.dataset.fileLine))), [7]);
    await page.click("#report a[data-line='7']");
    assert.equal(await page.$eval("#file-view .line-mark.current", (m) => m.dataset.fileLine), "7");
    assert.equal(await page.$eval("#editor", (e) => e.value.slice(e.selectionStart).split("\n")[0]), "v = 12x",
                 "the cursor waits on the linked line");
    const saved = await expectCheckedAsSaved(page, "otter");
    assert.equal(saved.download, "otter.uca");
    assert.equal(saved.bytes.toString("latin1"), draft.replace("= 101", "= 10").replace("= 5\r\n", "= 5\r\n; mended\r\n"));
    assert.match(await page.$eval("#file-name", (n) => n.textContent), /edited, not saved/);
    await expectPageFine(page);
  });

  it("keeps the line with the cursor in sight while typing at the end of a long file", async () => {
    const long = Array.from({ length: 400 }, (_, i) => `; line ${i + 1}`).join("\n") + "\n";
    const page = await chromium.open({ height: 600 });
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("long.uca", long)));
    await cursorAfter(page, null);
    await afterTyping(page, () => page.keyboard.type("cName = End\ncFamily = 5300"));
    const seen = await page.$eval("#file-view", (view) => {
      const editor = view.querySelector("#editor");
      const rows = editor.value.split("\n").length;
      const row = editor.getBoundingClientRect().height / rows;
      const caretTop = editor.getBoundingClientRect().top + (rows - 1) * row;
      const box = view.getBoundingClientRect();
      return { inView: caretTop >= box.top && caretTop + row <= box.bottom + 1, internal: editor.scrollTop };
    });
    assert.deepEqual(seen, { inView: true, internal: 0 }, "the view scrolls to the cursor; the text area does not");
    await expectPageFine(page);
  });

  it("keeps the line numbers in sight while typing at the end of a long line, wide and narrow", async () => {
    const bytes = `cName = Long\n; ${"a long comment ".repeat(30)}\ncFamily = 5300\n`;
    for (const width of [1280, 390]) {
      const page = await chromium.open({ width, height: 800 });
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(`long-line-${width}.uca`, bytes)));
      await cursorAfter(page, "; a long");
      await page.keyboard.press("End");
      await afterTyping(page, () => page.keyboard.type(" end"));
      const seen = await page.$eval("#file-view", (view) => {
        const box = view.getBoundingClientRect();
        const gutter = view.querySelector(".numbers").getBoundingClientRect();
        return { scrolled: view.scrollLeft > 0, gutterAtLeft: Math.abs(gutter.left - box.left) < 2,
                 gutterClear: gutter.right < box.left + box.width / 2 };
      });
      assert.deepEqual(seen, { scrolled: true, gutterAtLeft: true, gutterClear: true }, `${width} px`);
      // What was typed is in sight, right of the gutter.
      const caret = await page.$eval("#file-view", (view) => {
        const editor = view.querySelector("#editor");
        const probe = document.createElement("span");
        probe.textContent = "0".repeat(40);
        view.querySelector(".numbers").append(probe);
        const column = probe.getBoundingClientRect().width / 40;
        probe.remove();
        const line = editor.value.split("\n")[1];
        const x = editor.getBoundingClientRect().left + parseFloat(getComputedStyle(editor).paddingLeft) + line.length * column;
        return { x, gutterRight: view.querySelector(".numbers").getBoundingClientRect().right,
                 right: view.getBoundingClientRect().right };
      });
      assert.ok(caret.x > caret.gutterRight && caret.x <= caret.right, `${width} px: the cursor is in sight (${JSON.stringify(caret)})`);
      await expectPageFine(page);
    }
  });

  it("re-checks an edited file of a megabyte (measured and printed, not asserted)", async (t) => {
    const block = readFileSync(goldenCases().find((c) => c.name === "red_panda").animal, "latin1").replace(/\n/g, "\r\n");
    const big = latin1(block.repeat(Math.ceil((1 << 20) / block.length)));
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("big.uca", big)));
    await cursorAfter(page, "cSickChance = ");
    await page.evaluate(() => {
      window.checkedAt = null;
      new MutationObserver((_, observer) => { window.checkedAt = performance.now(); observer.disconnect(); })
        .observe(document.body, { attributes: true, attributeFilter: ["data-checks"] });
    });
    const typedAt = await page.evaluate(() => performance.now());
    await afterTyping(page, () => page.keyboard.type("1"));
    const took = await page.evaluate((at) => window.checkedAt - at, typedAt);
    const recheck = await page.evaluate(() => AnimalCheck.timings.recheckMs);
    // Most of the rest is the browser's own text area taking in the key.
    t.diagnostic(`a key typed in a ${big.length}-byte file: report ${took.toFixed(0)} ms later ` +
                 `(the pause 150 ms; encoding, checking and showing it ${recheck.toFixed(0)} ms)`);
    const saved = await expectCheckedAsSaved(page, "big");
    assert.ok(saved.bytes.equals(latin1(block.replace("cSickChance = ", "cSickChance = 1") +
                                        block.repeat(Math.ceil((1 << 20) / block.length) - 1))));
    await expectPageFine(page);
  });

  it("saves every golden case unedited byte for byte, under its own name", async () => {
    const page = await chromium.open();
    for (const testCase of goldenCases()) {
      await oneCheck(page, () => choose(page, "input#animal", testCase.animal));
      const saved = await savedAnimal(page);
      assert.match(saved.href, /^blob:/);
      assert.equal(saved.download, `${testCase.name}.uca`);
      assert.ok(saved.bytes.equals(readFileSync(testCase.animal)), `${testCase.name}: saved bytes differ`);
    }
    await expectPageFine(page);
  });

  it("writes an edited line in its own ending and the file's encoding, every other byte as it was", async () => {
    const lineEndings = goldenCases().find((c) => c.name === "line_endings");
    const original = readFileSync(lineEndings.animal).toString("latin1");
    const cases = [
      { name: "crlf.uca", bytes: latin1(draft), edits: [["cSickChance = 5", "0"], ["cName = Otter", "\nLCID = 1033"]],
        expected: latin1(draft.replace("= 5\r\n", "= 50\r\n").replace("Otter\r\n", "Otter\r\nLCID = 1033\r\n")) },
      // CR CR LF, a NUL and a last line with a lone CR and no line feed.
      { name: "line_endings.uca", bytes: latin1(original),
        edits: [["cHabitatSize = 100", "0"], ["cBashStrength = 12", "3"], ["cAnimalDensity = 10", "0"]],
        expected: latin1(original.replace("= 100\r\r\n", "= 1000\r\r\n").replace("= 12\0", "= 123\0")
                                 .replace("= 10\r", "= 100\r")) },
      { name: "cafe.uca", bytes: latin1("cName = Caf\xe9 \x80\r\n\x81\x9d;\xff\ncFamily = 5300\r\n"),
        edits: [["cName = Caf\u00e9", " \u00fc\u0153\u2122"], ["cFamily = 5300", "1"]],
        expected: latin1("cName = Caf\xe9 \xfc\x9c\x99 \x80\r\n\x81\x9d;\xff\ncFamily = 53001\r\n") },
    ];
    const page = await chromium.open();
    for (const { name, bytes, edits, expected } of cases) {
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(name, bytes)));
      for (const [after, typed] of edits) {
        await cursorAfter(page, after);
        await afterTyping(page, () => page.keyboard.type(typed));
      }
      const saved = await expectCheckedAsSaved(page, name);
      assert.deepEqual(saved.bytes.toString("latin1"), expected.toString("latin1"), name);
    }
    await expectPageFine(page);
  });

  it("keeps every line two quick edits do not reach, whatever the time between them", async () => {
    // Mixed endings, and in UTF-8 a line of the symbols themselves: an
    // untouched line keeps its ending and its bytes, so ␀ stays E2 90 80.
    const lines = ["[Characteristics/Integers]", "cBashStrength = 30", "cFamily = 5204", "cGenus = 6120",
                   "x \u2400 \u240d \u2421 y", "cHabitat = 9407", "v = 1\r", "cNameID = 19000", "", "\u00e9t\u00e9",
                   "cSwims = 0", "cKeeperFoodType = 1", "cHabitatSize = 100"];
    const endings = ["\r\n", "\n", "\r\n", "\r\n", "\n", "\r\n", "\r\n", "\r\n", "\n", "\r\n", "\n", "\n", "\n"];
    const bytes = Buffer.from(lines.map((line, i) => line + endings[i]).join(""), "utf8");
    // Backspace at the start of line 4 joins it to line 3 (line 3's ending);
    // Enter in line 12 splits it (now line 11; the new line the usual CR LF).
    const expected = Buffer.from(lines.slice(0, 2).map((line, i) => line + endings[i]).join("") +
      "cFamily = 5204cGenus = 6120\r\n" + lines.slice(4, 11).map((line, i) => line + endings[i + 4]).join("") +
      "cKeeper\nFoodType = 1\r\n" + lines[12] + "\n", "utf8");
    const page = await chromium.open();
    for (const gap of [40, 120, 400]) {
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(`quick-${gap}.uca`, bytes)));
      await afterTyping(page, async () => {
        await cursorAfter(page, "cFamily = 5204\n");
        await page.keyboard.press("Backspace");
        await new Promise((resolve) => setTimeout(resolve, gap));
        await cursorAfter(page, "cKeeper");
        await page.keyboard.press("Enter");
      });
      const saved = await expectCheckedAsSaved(page, `${gap} ms apart`);
      assert.equal(saved.bytes.toString("latin1"), expected.toString("latin1"), `${gap} ms apart`);
    }
    await expectPageFine(page);
  });

  it("deletes the very line chosen of two that read the same, and undo brings back its bytes", async () => {
    const cases = [
      { name: "first of two", bytes: "a = 1\nv = 10\nv = 10\r\nb = 2\n", line: 2, expected: "a = 1\nv = 10\r\nb = 2\n" },
      { name: "second of two", bytes: "a = 1\nv = 10\nv = 10\r\nb = 2\n", line: 3, expected: "a = 1\nv = 10\nb = 2\n" },
      { name: "first of two empty lines", bytes: "a = 1\n\n\r\nb = 2\n", line: 2, expected: "a = 1\n\r\nb = 2\n" },
      { name: "second of two empty lines", bytes: "a = 1\n\n\r\nb = 2\n", line: 3, expected: "a = 1\n\nb = 2\n" },
    ];
    const page = await chromium.open();
    for (const [index, { name, bytes, line, expected }] of cases.entries()) {
      const fileName = `twins-${index}.uca`;
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(fileName, latin1(bytes))));
      // The line selected as a user selects it: Home, then Shift+Down.
      await page.focus("#editor");
      await page.$eval("#editor", (editor, n) => {
        let at = 0;
        for (let row = 1; row < n; row += 1) at = editor.value.indexOf("\n", at) + 1;
        editor.setSelectionRange(at, at);
      }, line);
      await page.keyboard.press("Home");
      await page.keyboard.down("Shift");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.up("Shift");
      await afterTyping(page, () => page.keyboard.press("Delete"));
      await expectSaved(page, latin1(expected), fileName);
      await afterTyping(page, async () => {
        await page.keyboard.down("Control");
        await page.keyboard.press("z");
        await page.keyboard.up("Control");
      });
      await expectSaved(page, latin1(bytes), fileName);
      assert.doesNotMatch(await page.$eval("#file-name", (n) => n.textContent), /edited/, name);
    }
    await expectPageFine(page);
  });

  it("refuses a character the file's encoding cannot hold, with a message, and saves nothing else", async () => {
    const bytes = latin1("cName = Caf\xe9\r\nv = 1\r\n");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("refuse.uca", bytes)));
    await cursorAfter(page, "Caf\u00e9");
    await page.keyboard.type("\u2713");
    await page.keyboard.sendCharacter("\u{1f43c}");
    assert.equal(await editorText(page), "cName = Caf\u00e9\nv = 1\n", "nothing was inserted");
    assert.match(await message(page), /\u{1f43c} \(U\+1F43C\) was not typed: Windows-1252, the encoding of this file, cannot hold it/u);
    // Something put there that the page could not stop (as an input method
    // or a script does): Save is withdrawn until it goes.
    await page.$eval("#editor", (editor) => {
      editor.setSelectionRange(0, 0);
      document.execCommand("insertText", false, "\u0100");
    });
    await page.waitForFunction(() => !document.getElementById("editor-message").hidden &&
                                     document.getElementById("editor-message").textContent.includes("U+0100"));
    assert.match(await message(page), /Line 1 holds \u0100 \(U\+0100\), which Windows-1252 cannot hold/);
    assert.equal(await page.$eval("#status", (s) => s.textContent), "Not checked: line 1 of refuse.uca holds \u0100 " +
                 "(U+0100), which Windows-1252 cannot hold. The report is of the file before that.");
    assert.equal(await page.$eval("a#save-animal", (link) => [link.hasAttribute("href"), link.ariaDisabled].join()), "false,true");
    await afterTyping(page, () => page.$eval("#editor", (editor) => {
      editor.setRangeText("", 0, 1);
      editor.dispatchEvent(new InputEvent("input", { inputType: "deleteContentBackward" }));
    }));
    assert.equal(await message(page), "");
    assert.ok((await expectCheckedAsSaved(page, "refuse")).bytes.equals(bytes));
    // A UTF-8 file takes the same character.
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("utf8.uca", Buffer.from("cName = Caf\u00e9\n"))));
    await cursorAfter(page, "Caf\u00e9");
    await afterTyping(page, () => page.keyboard.type("\u2713"));
    assert.equal((await savedAnimal(page)).bytes.toString("utf8"), "cName = Caf\u00e9\u2713\n");
    await expectPageFine(page);
  });

  it("tells of every refusal, a character typed quickly after another or a paste, and refuses a paste whole", async () => {
    const bytes = latin1("cName = Caf\xe9\r\nv = 1\r\n");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("refuse-quick.uca", bytes)));
    await cursorAfter(page, "v = 1");
    // The check of the first key comes after the refusal, and leaves its message.
    await afterTyping(page, () => page.keyboard.type("2\u2713"));
    assert.match(await message(page), /^\u2713 \(U\+2713\) was not typed: Windows-1252, the encoding of this file, cannot hold it\.$/);
    await expectSaved(page, latin1("cName = Caf\xe9\r\nv = 12\r\n"), "refuse-quick.uca");
    // A paste through the clipboard, copied from the page itself.
    await page.evaluate(() => {
      const scratch = document.createElement("textarea");
      scratch.id = "scratch";
      scratch.value = "3 \u2713 4";
      document.body.append(scratch);
      scratch.select();
    });
    await page.focus("#scratch");
    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    await cursorAfter(page, "v = 12");
    await page.keyboard.down("Control");
    await page.keyboard.press("v");
    await page.keyboard.up("Control");
    const refusedPaste = /^The paste was not put in: it holds \u2713 \(U\+2713\), and Windows-1252, the encoding of this file, cannot hold it\.$/;
    assert.match(await message(page), refusedPaste);
    assert.match(await page.$eval("#status", (s) => s.textContent), refusedPaste);
    assert.equal(await editorText(page), "cName = Caf\u00e9\nv = 12\n", "nothing of the paste went in");
    // A paste event is stopped by its own text, whatever its input event carries.
    await afterTyping(page, () => page.keyboard.type("5"));
    assert.equal(await message(page), "", "the next key that goes in takes the message away");
    const stopped = await page.$eval("#editor", (editor) => {
      const data = new DataTransfer();
      data.setData("text/plain", "\u0100");
      const paste = new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true });
      editor.dispatchEvent(paste);
      return paste.defaultPrevented;
    });
    assert.ok(stopped, "the paste event is stopped");
    assert.match(await message(page), /^The paste was not put in: it holds \u0100 \(U\+0100\)/);
    await expectSaved(page, latin1("cName = Caf\xe9\r\nv = 125\r\n"), "refuse-quick.uca");
    await expectPageFine(page);
  });

  it("starts a new animal from the bundled example, and asks before edits that are not saved go", async () => {
    const example = goldenCases().find((c) => c.name === "red_panda");
    const page = await chromium.open();
    const startAt = () => page.$eval("#start-template", (button) => JSON.stringify(button.getBoundingClientRect()));
    const before = await startAt();
    // A double click, as many click a button: one example, and nothing moves under the pointer.
    await oneCheck(page, () => page.click("#start-template", { count: 2 }));
    assert.equal(await startAt(), before, "the button stays where it was");
    assert.equal(await editorText(page), readFileSync(example.animal, "utf8"));
    // Under the example's own names, which its opening comment gives.
    const saved = await expectSaved(page, readFileSync(example.animal), "red_panda.uca");
    assert.ok((await savedReport(page)).bytes.equals(example.expected), "checked with the example's description");
    assert.deepEqual(await page.$eval("#description", (i) => [...i.files].map((f) => f.name)), ["red_panda.txt"]);
    assert.equal(await page.$eval("#description-chosen", (n) => n.textContent), "red_panda.txt");
    assert.deepEqual(page.dialogs, [], "nothing to lose yet");
    await cursorAfter(page, "cSickChance = ");
    await afterTyping(page, () => page.keyboard.type("10"));
    assert.ok(!(await savedAnimal(page)).bytes.equals(saved.bytes), "edited");
    await oneCheck(page, () => choose(page, "input#animal", example.animal));
    assert.deepEqual(page.dialogs.map((d) => d.type), ["confirm"]);
    assert.match(page.dialogs[0].message, /^\u2068red_panda\.uca\u2069 has edits that are not saved/);
    await expectSaved(page, readFileSync(example.animal), "red_panda.uca");
    await expectPageFine(page);
  });

  it("shows the characters that show nothing or reorder text, in the editor and in the fixes' labels", async () => {
    // A right-to-left override makes line 2 read "cFamily = 5200"; 9D is a C1 control.
    const bytes = Buffer.from("cName = Evil\n\u202e0025 = ylimaFc\n\t[cSuitable\u009dObjects]\nv = 7011\nv = 50\n", "utf8");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("hidden.uca", bytes)));
    assert.doesNotMatch(await editorText(page), /[\u0080-\u009f\u202e]/, "nothing in the text area hides or reorders");
    const marks = await page.$eval("#file-view", (view) => {
      const editor = view.querySelector("#editor");
      const box = editor.getBoundingClientRect();
      const left = box.left + parseFloat(getComputedStyle(editor).paddingLeft);
      const row = box.height / editor.value.split("\n").length;
      const probe = document.createElement("span");
      probe.textContent = "0".repeat(40);
      view.querySelector(".numbers").append(probe);
      const column = probe.getBoundingClientRect().width / 40;
      probe.remove();
      return [...view.querySelectorAll(".hidden-mark")].map((mark) => {
        const at = mark.getBoundingClientRect();
        return [mark.dataset.hidden, Number(mark.dataset.fileLine), Math.round((at.left - left) / column),
                Math.round((at.top - box.top) / row)];
      });
    });
    // [symbol, line, column (a tab is 8), row]: each over its own column.
    assert.deepEqual(marks, [["RLO", 2, 0, 1], ["9D", 3, 18, 2]]);
    // The note's fix names the control as the report does.
    const label = await page.$eval("#notes [data-note='misspelt-section'] [data-fix]", (button) =>
      ({ text: button.textContent, glyphs: [...button.querySelectorAll(".control")].map((c) => c.dataset.glyph) }));
    assert.deepEqual(label, { text: "Rename [cSuitable\u009dObjects] to [cSuitableObjects]", glyphs: ["<9D>"] });
    await oneCheck(page, () => page.click("#notes [data-note='misspelt-section'] [data-fix]"));
    // Line 2 edited: its override is written back as the bytes it was.
    await cursorAfter(page, "ylimaFc");
    await afterTyping(page, () => page.keyboard.type("!"));
    await expectSaved(page, Buffer.from("cName = Evil\n\u202e0025 = ylimaFc!\n\t[cSuitableObjects]\nv = 7011\nv = 50\n", "utf8"),
                      "hidden.uca");
    await expectPageFine(page);
  });

  it("marks in the gutter the lines that drew a note, and says what to do with a UTF-16 file", async () => {
    const wolf = goldenCases().find((c) => c.name === "gray_wolf");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", wolf.animal));
    assert.deepEqual(await page.$$eval("#file-view .numbers b.noted", (marks) => marks.map((m) => m.textContent)),
                     ["\u25CF 5", "\u25CF 23", "\u25CF 38", "\u25CF 39"]);
    assert.deepEqual(await page.$$eval("#file-view .numbers b.marked", (marks) => marks.map((m) => m.textContent)),
                     ["\u25B2 10", "\u25B2 50"]);
    assert.match(await page.$eval("#file-note", (n) => n.textContent), /2 lines marked \u25B2 drew a warning; 4 lines marked \u25CF drew a note\./);
    // Saved as Unicode text: two bytes a character, after the mark FF FE.
    const utf16 = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from("cFamily = 5204\ncBashStrength = 30\n", "utf16le")]);
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("unicode.uca", utf16)));
    assert.equal(await message(page), "The file is UTF-16 text; the checker reads only single-byte text. The editor shows " +
                 "its bytes one by one, each zero byte as \u2400. Save the file as plain text: ANSI, or UTF-8 without a byte order mark.");
    assert.match(await page.$eval("#file-note", (n) => n.textContent), /^3 lines, UTF-16 text, shown byte by byte/);
    await oneCheck(page, () => choose(page, "input#animal", wolf.animal));
    assert.equal(await message(page), "", "a file of single-byte text has no such message");
    await expectPageFine(page);
  });

  it("takes text dropped in the editor as typed text, and still opens a file dropped there", async () => {
    const page = await chromium.open();
    const bytes = latin1("cName = Caf\xe9\r\nv = 1\r\n");
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("dropped.uca", bytes)));
    // A real drag of text from elsewhere, let go at the end of line 1.
    const endOfLine = (line) => page.$eval("#editor", (editor, n) => {
      const box = editor.getBoundingClientRect();
      const row = box.height / editor.value.split("\n").length;
      return { x: box.right - 4, y: box.top + (n - 0.5) * row };
    }, line);
    const session = await page.createCDPSession();
    const drop = async (text, point) => {
      for (const type of ["dragEnter", "dragOver", "drop"]) {
        await session.send("Input.dispatchDragEvent", {
          type, ...point, data: { items: [{ mimeType: "text/plain", data: text }], dragOperationsMask: 1 },
        });
      }
    };
    await afterTyping(page, async () => drop(" ; dropped", await endOfLine(1)));
    const dropped = latin1("cName = Caf\xe9 ; dropped\r\nv = 1\r\n");
    await expectSaved(page, dropped, "dropped.uca");
    // One the Windows-1252 file cannot hold is refused as a paste is
    // (dropped elsewhere than on the text just dropped, which is selected).
    await drop("\u2713", await endOfLine(2));
    assert.match(await message(page), /^The drop was not put in: it holds \u2713 \(U\+2713\)/);
    await expectSaved(page, dropped, "dropped.uca");
    // A file dropped on the editor is opened, as anywhere on the page.
    await oneCheck(page, () => dropFiles(page, [{ name: "other.uca", bytes: latin1("cName = Other\n") }], { target: "#editor" }));
    assert.equal(await editorText(page), "cName = Other\n");
    await expectPageFine(page);
  });

  it("undoes and redoes as any editor does, also across a refused character", async () => {
    const bytes = latin1("cName = Caf\xe9\r\ncSickChance = 4\r\n");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("undo.uca", bytes)));
    const before = await savedReport(page);
    await cursorAfter(page, "cSickChance = 4");
    const press = async (...keys) => {
      for (const key of keys) await page.keyboard.down(key);
      for (const key of keys.reverse()) await page.keyboard.up(key);
    };
    await afterTyping(page, () => page.keyboard.type("00"));
    await page.keyboard.type("\u2713");
    assert.match(await message(page), /U\+2713/);
    const edited = latin1("cName = Caf\xe9\r\ncSickChance = 400\r\n");
    await expectSaved(page, edited, "undo.uca");
    // One undo a key, as the browser keeps them.
    await afterTyping(page, async () => { await press("Control", "z"); await press("Control", "z"); });
    assert.equal(await editorText(page), "cName = Caf\u00e9\ncSickChance = 4\n");
    await expectSaved(page, bytes, "undo.uca");
    assert.ok((await savedReport(page)).bytes.equals(before.bytes), "the report of the file as it was");
    assert.doesNotMatch(await page.$eval("#file-name", (n) => n.textContent), /edited/);
    await afterTyping(page, async () => { await press("Control", "Shift", "Z"); await press("Control", "Shift", "Z"); });
    await expectSaved(page, edited, "undo.uca");
    await expectPageFine(page);
  });

  // Closes the page as a user leaves it, and gives the questions asked.
  async function leave(page) {
    const closed = new Promise((resolve) => page.once("close", resolve));
    await page.close({ runBeforeUnload: true });
    await closed;
    return page.dialogs.map((d) => d.type);
  }

  // The browser's save dialog, as the page calls it: each call answered
  // by the next of outcomes ("saved", "cancelled", "refused"), the bytes
  // written and the names asked for kept in window.saves.
  const fakeSaveDialog = (page, outcomes) => page.evaluate((answers) => {
    window.saves = [];
    window.showSaveFilePicker = async ({ suggestedName }) => {
      const answer = answers.shift();
      if (answer === "cancelled") throw new DOMException("The user aborted a request.", "AbortError");
      if (answer === "refused") throw new DOMException("The disk is full.", "NotAllowedError");
      return fakeHandle(suggestedName);
    };
    window.fakeHandle = (name) => ({
      kind: "file", name,
      queryPermission: async () => "granted",
      createWritable: async () => {
        const parts = [];
        return { write: async (bytes) => { parts.push(...bytes); }, close: async () => { window.saves.push({ name, bytes: parts }); } };
      },
    });
  }, outcomes);
  const saves = (page) => page.evaluate(() => window.saves.map(({ name, bytes }) => [name, String.fromCharCode(...bytes)]));
  const fileName = (page) => page.$eval("#file-name", (n) => n.textContent);
  const notice = (page) => page.$eval("#notice", (n) => (n.hidden ? "" : n.textContent));

  it("saves through the browser's save dialog, and takes a save cancelled or refused as none", async () => {
    const edited = draft.replace("Otter", "Otter Cub");
    const cases = [
      { name: "saved", outcomes: ["saved"], file: "leave.uca (saved as leave.uca)", told: /^leave\.uca is saved as leave\.uca\.$/,
        saved: [["leave.uca", edited]], asked: [] },
      { name: "cancelled", outcomes: ["cancelled"], file: "leave.uca (edited, not saved)",
        told: /^leave\.uca is not saved: the save was cancelled\. The edits are only here/, saved: [], asked: ["beforeunload"] },
      { name: "refused", outcomes: ["refused"], file: "leave.uca (edited, not saved)",
        told: /^leave\.uca is not saved: the browser did not save it \(The disk is full\.\)/, saved: [], asked: ["beforeunload"] },
    ];
    for (const { name, outcomes, file, told, saved, asked } of cases) {
      const page = await chromium.open();
      await oneCheck(page, () => choose(page, "input#animal", writeScratch("leave.uca", latin1(draft))));
      await fakeSaveDialog(page, outcomes);
      await cursorAfter(page, "Otter");
      // Saved at once after the last key, with no pause for the check.
      await page.keyboard.type(" Cub");
      await page.click("a#save-animal");
      await page.waitForFunction(() => !document.getElementById("notice").hidden);
      assert.match(await notice(page), told, `${name}: told at the button`);
      assert.equal(await fileName(page), file, name);
      assert.deepEqual(await saves(page), saved.map(([n, text]) => [n, text]), `${name}: the bytes written`);
      assert.deepEqual(page.errors, [], `${name}: the page reported errors`);
      assert.deepEqual(await leave(page), asked, `${name}: asked before leaving`);
    }
  });

  it("saves a file dropped with its handle back in place, without a dialog", async () => {
    const page = await chromium.open();
    await fakeSaveDialog(page, []);
    // A drop that gives each file its handle, as Chromium's does from disk.
    await page.evaluate(() => {
      DataTransferItem.prototype.getAsFileSystemHandle = async function () { return fakeHandle(this.getAsFile().name); };
    });
    await oneCheck(page, () => dropFiles(page, [{ name: "otter.uca", bytes: latin1(draft) }]));
    await cursorAfter(page, "Otter");
    await afterTyping(page, () => page.keyboard.type(" Cub"));
    await page.click("a#save-animal");
    await page.waitForFunction(() => window.saves.length > 0);
    assert.deepEqual(await saves(page), [["otter.uca", draft.replace("Otter", "Otter Cub")]]);
    assert.equal(await fileName(page), "otter.uca (saved as otter.uca)");
    assert.deepEqual(page.errors, []);
    assert.deepEqual(await leave(page), []);
  });

  it("where there is no save dialog, downloads the file and asks on leaving until it is said to be kept", async () => {
    const downloads = join(scratch.path, "downloads");
    const bytes = latin1(draft);
    const edited = latin1(draft.replace("Otter", "Otter Cub"));
    const cases = [
      { name: "unedited", edit: false, download: false, kept: false, asked: [] },
      { name: "edited", edit: true, download: false, kept: false, asked: ["beforeunload"] },
      { name: "edited and downloaded", edit: true, download: true, kept: false, asked: ["beforeunload"] },
      { name: "downloaded and said to be kept", edit: true, download: true, kept: true, asked: [] },
    ];
    for (const { name, edit, download, kept, asked } of cases) {
      const page = await chromium.open();
      await page.evaluate(() => { window.showSaveFilePicker = undefined; });
      const session = await page.createCDPSession();
      await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
      await oneCheck(page, () => choose(page, "input#animal", writeScratch("leave.uca", bytes)));
      await page.click("#editor");
      if (edit) await cursorAfter(page, "Otter");
      if (edit && !download) await afterTyping(page, () => page.keyboard.type(" Cub"));
      if (download) {
        await page.keyboard.type(" Cub");
        const file = join(downloads, "leave.uca");
        rmSync(file, { force: true });
        await page.click("a#save-animal");
        for (let i = 0; i < 50 && !existsSync(file); i += 1) await new Promise((resolve) => setTimeout(resolve, 100));
        assert.ok(readFileSync(file).equals(edited), `${name}: the downloaded file`);
        assert.equal(await fileName(page), "leave.uca (downloaded as leave.uca, not known to be kept)", name);
        assert.match(await notice(page), /^leave\.uca was handed to the browser as leave\.uca, for its downloads\. The page cannot see/);
      }
      assert.equal(await page.$eval("#kept", (b) => b.hidden), !download, `${name}: "It is kept" offered`);
      if (kept) {
        await page.click("#kept");
        assert.equal(await fileName(page), "leave.uca (saved as leave.uca)", name);
        assert.equal(await page.$eval("#kept", (b) => b.hidden), true);
      }
      assert.deepEqual(page.errors, [], `${name}: the page reported errors`);
      assert.deepEqual(await leave(page), asked, name);
    }
  });

  it("offers names the browser saves (a 255-byte one too), and says it handed them over, not that they are saved", async () => {
    const downloads = join(scratch.path, "long-downloads");
    const page = await chromium.open();
    await page.evaluate(() => { window.showSaveFilePicker = undefined; });
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    const downloaded = async (name) => {
      const file = join(downloads, name);
      for (let i = 0; i < 50 && !existsSync(file); i += 1) await new Promise((resolve) => setTimeout(resolve, 100));
      assert.ok(existsSync(file), `${name} was downloaded`);
      return readFileSync(file);
    };
    const long = `${"a".repeat(251)}.uca`;
    await oneCheck(page, () => choose(page, "input#animal", writeScratch(long, latin1(draft))));
    await cursorAfter(page, "Otter");
    await afterTyping(page, () => page.keyboard.type(" Cub"));
    assert.match(await fileName(page), /\(edited, not saved\)$/);
    const offered = `${"a".repeat(196)}.uca`;
    assert.equal((await savedAnimal(page)).download, offered, "cut to 200 bytes, the extension kept");
    await page.click("a#save-animal");
    assert.ok((await downloaded(offered)).equals(latin1(draft.replace("Otter", "Otter Cub"))));
    assert.equal(await fileName(page), `${long} (downloaded as ${offered}, not known to be kept)`);
    assert.match(await page.$eval("#status", (n) => n.textContent), new RegExp(`was handed to the browser as ${offered},`));
    const report = `${"a".repeat(189)}-report.txt`;
    assert.equal((await savedReport(page)).download, report);
    await page.click("a#save-report");
    assert.ok((await downloaded(report)).equals((await savedReport(page)).bytes));
    assert.match(await page.$eval("#status", (n) => n.textContent), new RegExp(`The report was handed to the browser as ${report},`));
    // Edited again after the download: not saved, and the download not the file.
    await cursorAfter(page, "Otter Cub");
    await afterTyping(page, () => page.keyboard.type("s"));
    assert.match(await fileName(page), /\(edited, not saved\)$/);
    assert.equal(await page.$eval("#kept", (b) => b.hidden), true);
    await expectPageFine(page);
  });

  it("looks right mid-edit, wide, narrow and dark (screenshots to look at)", async () => {
    const typical = goldenCases().find((c) => c.name === "red_panda");
    for (const [shot, options] of [["page-editing.png", {}], ["page-editing-narrow.png", { width: 390, height: 844 }],
                                   ["page-editing-dark.png", { dark: true }]]) {
      const page = await chromium.open(options);
      await oneCheck(page, () => choose(page, "input#animal", typical.animal));
      await cursorAfter(page, "cSickChance = ");
      await afterTyping(page, () => page.keyboard.type("10"));
      await page.$eval("#editor", (editor) => editor.blur());
      await page.click("#report a[data-line]");
      await cursorAfter(page, "cSickChance = 10");
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: join(buildDir, shot), fullPage: options.width === 390 });
      await expectPageFine(page);
    }
  });

  it("sent no request anywhere but file:, data: and blob:", () => {
    assert.deepEqual(chromium.leavingRequests, []);
  });
});
