// Long files in headless Chromium. The editor holds a window of lines and
// the report a window of its lines, so that a file of tens of megabytes is
// shown in seconds and edited as a short one is: the end, a far link, a
// scroll away and back, undo, and the saved bytes as for any file. A file
// whose every line draws a warning has its first findings listed and all
// counted, and a report larger than the page copies saved whole. A file
// over 64 MiB is refused with a word, and one with a line too long to edit
// is shown, not edited, as quickly as one of short lines, even when it is
// one line of 64 MiB. Times, the main thread's longest task and the tab's
// memory are printed, not asserted.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { afterTyping, choose, launchBrowser, oneCheck, readySaveLink, savedAnimal, savedReport, shownCounts }
  from "./support/browser.mjs";
import { buildDir, nativeReport, root, scratchFolder } from "./support/project.mjs";

let chromium;
let scratch;
const measurements = [];

before(async () => {
  chromium = await launchBrowser();
  scratch = scratchFolder("animal-check-large-");
});
after(async () => {
  await chromium?.close();
  scratch?.remove();
  writeFileSync(join(buildDir, "large-files.txt"), measurements.join("\n") + "\n");
});

const writeScratch = (name, bytes) => scratch.write(name, bytes);
// size bytes of block (bytes or text) over and over.
const repeat = (block, size) => Buffer.alloc(size, block);

const press = async (page, ...keys) => {
  for (const key of keys) await page.keyboard.down(key);
  for (const key of keys.reverse()) await page.keyboard.up(key);
};
// The browser's long-task timing of the page's main thread from now on,
// and the longest task since, as printed: it tells of tasks over 50 ms only.
const watchLongTasks = (page) => page.evaluate(() => {
  window.longTasks = [];
  new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration)))
    .observe({ type: "longtask" });
});
async function longestTask(page) {
  const ms = await page.evaluate(() => Math.max(0, ...window.longTasks));
  return ms > 0 ? `${ms.toFixed(0)} ms` : "none over 50 ms";
}
const editorLines = (page) => page.$eval("#editor", (editor) => editor.value.split("\n").length);

async function expectPageFine(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
  await page.close();
}

describe("large files", () => {
  it("edits a file too long to hold whole: its end, a far link, a scroll away and back, undo", async () => {
    // 6000 lines of mixed endings; line 5000 draws a warning with a link.
    const lines = Array.from({ length: 6000 }, (_, i) => (i === 4999 ? "cDeathChance = 101" : `; line ${i + 1}`));
    const bytes = Buffer.from(lines.map((line, i) => line + (i % 7 === 3 ? "\n" : "\r\n")).join(""), "latin1");
    const page = await chromium.open({ height: 700 });
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("long.uca", bytes)));
    assert.ok(await editorLines(page) <= 1000, "the editor holds a window of the lines");
    assert.match(await page.$eval("#file-note", (n) => n.textContent), /^6,000 lines,/);
    // The link to line 5000: its band lies on that line, and the cursor waits there.
    await page.click("#report a[data-line='5000']");
    const shown = await page.$eval("#file-view", (view) => {
      const band = view.querySelector(".line-mark.current").getBoundingClientRect();
      const editor = view.querySelector("#editor");
      const row = editor.getBoundingClientRect().height / editor.value.split("\n").length;
      const index = Math.round((band.top - editor.getBoundingClientRect().top) / row);
      const box = view.getBoundingClientRect();
      return { text: editor.value.split("\n")[index], atCursor: editor.value.slice(editor.selectionStart).split("\n")[0],
               inView: band.top >= box.top && band.bottom <= box.bottom,
               number: view.querySelector(".numbers b.current")?.textContent };
    });
    assert.deepEqual(shown, { text: "cDeathChance = 101", atCursor: "cDeathChance = 101", inView: true, number: "\u25B2 5000" });
    await page.screenshot({ path: join(buildDir, "page-long.png") });
    await page.focus("#editor");
    await page.keyboard.press("End");
    await afterTyping(page, () => page.keyboard.press("Backspace"));
    assert.equal(await page.$$eval("#report a[data-line]", (links) => links.length), 0, "the warning is gone");
    // The very end, by Ctrl+End: the empty row after the last line break.
    await press(page, "Control", "End");
    await afterTyping(page, () => page.keyboard.type("v = 1"));
    let expected = Buffer.from(lines.map((line, i) => (i === 4999 ? "cDeathChance = 10" : line) +
      (i % 7 === 3 ? "\n" : "\r\n")).join("") + "v = 1", "latin1");
    assert.ok((await savedAnimal(page)).bytes.equals(expected), "line 5000 and the end edited, the rest as it was");
    // Scrolled to the top and typed: the key goes where the cursor was.
    await page.$eval("#file-view", (view) => { view.scrollTop = 0; });
    await page.waitForFunction(() => document.querySelector("#file-view .numbers").textContent.startsWith("1\n"));
    await afterTyping(page, () => page.keyboard.type("0"));
    expected = Buffer.concat([expected, Buffer.from("0")]);
    assert.ok((await savedAnimal(page)).bytes.equals(expected), "typed at the cursor, not at the top");
    // Every edit undone, however far apart: the file as it was, byte for byte.
    await afterTyping(page, async () => {
      for (let i = 0; i < 8; i += 1) await press(page, "Control", "z");
    });
    assert.ok((await savedAnimal(page)).bytes.equals(bytes), "undone");
    assert.doesNotMatch(await page.$eval("#file-name", (n) => n.textContent), /edited/);
    await expectPageFine(page);
  });

  it("keeps a selection made by the keys across the lines the editor holds, or stops it at their edge and says so", async () => {
    const lines = Array.from({ length: 5000 }, (_, i) => `; line ${i + 1}`);
    const bytes = Buffer.from(lines.join("\n") + "\n", "latin1");
    const page = await chromium.open({ height: 700 });
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("select.uca", bytes)));
    const message = () => page.$eval("#editor-message", (m) => (m.hidden ? "" : m.textContent));
    // The cursor at the start of a line near the top, which Ctrl+Home brings into the editor.
    const startOf = async (line) => {
      await page.focus("#editor");
      await press(page, "Control", "Home");
      await page.$eval("#editor", (editor, text) => {
        const at = editor.value.indexOf(`\n${text}\n`) + 1;
        editor.setSelectionRange(at, at);
      }, lines[line - 1]);
    };
    const selectWith = async (key, times) => {
      await page.keyboard.down("Shift");
      for (let i = 0; i < times; i += 1) await page.keyboard.press(key);
      await page.keyboard.up("Shift");
    };
    // From line 700 down 600 lines, past the end of the lines first held: the selection stays whole.
    await startOf(700);
    await selectWith("ArrowDown", 600);
    assert.equal(await message(page), "");
    await afterTyping(page, () => page.keyboard.type("x"));
    const expected = [...lines.slice(0, 699), `x${lines[1299]}`, ...lines.slice(1300)].join("\n") + "\n";
    assert.equal((await savedAnimal(page)).bytes.toString("latin1"), expected, "typed over the very selection");
    await afterTyping(page, () => press(page, "Control", "z"));
    assert.ok((await savedAnimal(page)).bytes.equals(bytes));
    // Far past what the editor holds: it stops at the edge, says so, and a key goes where the view shows.
    await startOf(10);
    await selectWith("PageDown", 120);
    assert.match(await message(page), /^The selection stops here: in a file this long the editor selects at most 2,000 lines/);
    const selected = await page.$eval("#editor", (e) => e.value.slice(e.selectionStart, e.selectionEnd).split("\n").length - 1);
    assert.ok(selected > 1900 && selected <= 2000, `${selected} lines selected`);
    await afterTyping(page, () => page.keyboard.type("y"));
    const saved = (await savedAnimal(page)).bytes.toString("latin1").split("\n");
    assert.deepEqual(saved.slice(0, 10), [...lines.slice(0, 9), `y${lines[9 + selected]}`], "typed over the selection");
    assert.equal(saved.length - 1, 5000 - selected);
    const caretInView = await page.$eval("#file-view", (view) => {
      const mark = view.querySelector(".numbers");
      const editor = view.querySelector("#editor");
      const before = editor.value.slice(0, editor.selectionEnd).split("\n").length - 1;
      const row = editor.offsetHeight / editor.value.split("\n").length;
      const top = editor.offsetTop + before * row;
      return mark !== null && top >= view.scrollTop - 1 && top + row <= view.scrollTop + view.clientHeight + 1;
    });
    assert.ok(caretInView, "the line typed in is in sight");
    await expectPageFine(page);
  });

  it("shows a long report a window at a time, to its last line, its links and its copy whole", async () => {
    const bytes = Buffer.from("[cCompatibleTerrain]\n" + "v\n".repeat(5000), "latin1");
    const path = writeScratch("warned.uca", bytes);
    const expected = nativeReport(path, null);
    const page = await chromium.open({ height: 700 });
    await oneCheck(page, () => choose(page, "input#animal", path));
    assert.ok(await page.$$eval("#report .line", (l) => l.length) < 1000, "a window of the report's lines");
    const reportLines = expected.toString("latin1").split("\n");
    assert.deepEqual(await shownCounts(page, ":is(.error, .warning)"),
                     [reportLines.filter((l) => l.startsWith("***** Error: ")).length,
                      reportLines.filter((l) => l.startsWith("*** Warning: ")).length]);
    assert.ok((await savedReport(page)).bytes.equals(expected));
    const lastLines = expected.toString("latin1").replace(/\n$/, "").split("\n");
    await page.$eval("#report", (report) => { report.scrollTop = report.scrollHeight; });
    await page.waitForFunction((last) => document.querySelector("#report").lastElementChild.textContent === `${last}\n`,
                               {}, lastLines.at(-1));
    const link = await page.$$eval("#report a[data-line]", (links) => Number(links.at(-1).dataset.line));
    assert.equal(link, 5001, "the last warning links to the last line");
    await page.click("#report a[data-line='5001']");
    assert.equal(await page.$eval("#file-view .line-mark.current", (m) => m.dataset.fileLine), "5001");
    // A re-check after a key leaves the report where the reader is.
    const before = await page.$eval("#report", (report) => report.scrollTop);
    await page.focus("#editor");
    await afterTyping(page, () => page.keyboard.type(" "));
    assert.deepEqual(await page.$eval("#report", (report) => [report.scrollTop, report.lastElementChild.textContent]),
                     [before, `${lastLines.at(-1)}\n`]);
    await page.evaluate(() => { navigator.clipboard.writeText = async (text) => { window.copiedForTest = text; }; });
    await page.click("#copy-report");
    await page.waitForFunction(() => typeof window.copiedForTest === "string");
    assert.equal(await page.evaluate(() => window.copiedForTest), expected.toString("latin1"), "Copy report copies it all");
    await expectPageFine(page);
  });

  it("lists the first findings of a file dense with warnings, counts them all, and saves its report whole", async () => {
    const bytes = Buffer.from("[cCompatibleTerrain]\n" + "v\n".repeat(1600000), "latin1");
    const path = writeScratch("dense.uca", bytes);
    const expected = nativeReport(path, null);
    const expectedLines = expected.toString("latin1").split("\n");
    const page = await chromium.open({ height: 700 });
    await oneCheck(page, () => choose(page, "input#animal", path));
    const found = (prefix) => expectedLines.filter((l) => l.startsWith(prefix)).length;
    assert.deepEqual(await shownCounts(page, ":is(.error, .warning)"), [found("***** Error: "), found("*** Warning: ")]);
    assert.match(await page.$eval("#report-limit", (p) => (p.hidden ? "" : p.textContent)),
                 /^The check found 1,600,0\d\d findings, too many to show each: the page marks, links and explains the first 200,000 /);
    assert.ok(await page.$$eval("#report [data-finding]", (l) => l.length) > 0, "the first findings are marked");
    // The end of the report: its lines as they are, past the findings listed.
    await page.$eval("#report", (report) => { report.scrollTop = report.scrollHeight; });
    await page.waitForFunction((last) => document.querySelector("#report").lastElementChild.textContent === `${last}\n`,
                               {}, expectedLines.at(-2));
    assert.equal(await page.$$eval("#report .warning", (l) => l.length), 0, "the lines past those listed are plain");
    // Saved whole, a part at a time; too large to copy, and told so.
    await readySaveLink(page);
    const saved = await page.$eval("a#save-report", async (link) => {
      const blob = await (await fetch(link.href)).blob();
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await blob.arrayBuffer()));
      return { size: blob.size, digest: Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("") };
    });
    assert.deepEqual(saved, { size: expected.length, digest: createHash("sha256").update(expected).digest("hex") });
    await page.click("#copy-report");
    assert.equal(await page.$eval("#status", (s) => s.textContent), `The report is ${expected.length.toLocaleString("en")} ` +
                 "bytes, more than the 64 MiB the page copies: Save report saves it whole.");
    await expectPageFine(page);
  });

  // At phone width the report's font, and so its rows, are smaller.
  it("scrolls a report too tall to lay out: the scroll bar in proportion, a wheel line for line, both ends", async () => {
    // A million warnings that each name their pair, too many rows for the
    // browser to lay out one for one.
    const pairs = Array.from({ length: 1e6 }, (_, i) => `v = 1\nv = ${i}x\n`).join("");
    const path = writeScratch("tall.uca", Buffer.from(`[cCompatibleTerrain]\n${pairs}`, "latin1"));
    const expectedLines = nativeReport(path, null).toString("latin1").replace(/\n$/, "").split("\n");
    for (const width of [1280, 390]) {
      const page = await chromium.open({ width, height: 700 });
      await oneCheck(page, () => choose(page, "input#animal", path));
      // The number the top line of the view names, once the window is in place.
      const topNumber = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
        const report = document.querySelector("#report");
        const top = report.getBoundingClientRect().top;
        const line = [...report.children].find((l) => l.getBoundingClientRect().bottom > top + 1);
        resolve(line ? Number(line.textContent.match(/value of '(\d+)x'/)?.[1] ?? -1) : null);
      }))));
      const scrollTo = (where) => page.$eval("#report", (report, at) => {
        report.scrollTop = at === "middle" ? (report.scrollHeight - report.clientHeight) / 2 : at === "end" ? report.scrollHeight : at;
      }, where);
      assert.ok(await page.$eval("#report", (r) => r.scrollHeight) < 16e6, "room the browser can lay out");
      await scrollTo("middle");
      const middle = await topNumber();
      assert.ok(Math.abs(middle - 5e5) < 1e4, `${width} px: the middle of the bar shows the middle of the report, not ${middle}`);
      const row = await page.$eval("#report .line", (line) => line.getBoundingClientRect().height);
      for (const rows of [10, 40, -25]) {
        const before = await topNumber();
        await page.$eval("#report", (report, by) => { report.scrollTop += by; }, rows * row);
        assert.equal(await topNumber(), before + rows, `${width} px: a move of ${rows} rows`);
      }
      await scrollTo("end");
      await page.waitForFunction((last) => document.querySelector("#report").lastElementChild.textContent === `${last}\n`,
                                 {}, expectedLines.at(-1));
      await scrollTo(0);
      await page.waitForFunction((first) => document.querySelector("#report").firstElementChild.textContent === `${first}\n`,
                                 {}, expectedLines[0]);
      await expectPageFine(page);
    }
  });

  it("shows a file too long to lay out: its link far down, its ends and middle by the scroll bar, a wheel", async () => {
    const lines = Array.from({ length: 3e6 }, (_, i) => (i === 2899999 ? "cDeathChance = 101" : `; ${i + 1}`));
    const path = writeScratch("long-lines.uca", Buffer.from(lines.join("\n") + "\n", "latin1"));
    const page = await chromium.open({ height: 700 });
    await oneCheck(page, () => choose(page, "input#animal", path));
    // The text of the line at the top of the view, once the window follows.
    const topText = async () => {
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      return page.$eval("#file-view", (view) => {
        const editor = view.querySelector("#editor");
        const rows = editor.value.split("\n");
        const index = Math.ceil((view.scrollTop - editor.offsetTop) / (editor.offsetHeight / rows.length));
        return rows[Math.max(0, index)];
      });
    };
    const scrollTo = (where) => page.$eval("#file-view", (view, at) => {
      view.scrollTop = at === "middle" ? (view.scrollHeight - view.clientHeight) / 2 : at === "end" ? view.scrollHeight : at;
    }, where);
    assert.ok(await page.$eval("#file-view", (view) => view.scrollHeight) < 16e6, "room the browser can lay out");
    await page.click("#report a[data-line='2900000']");
    assert.equal(await page.$eval("#file-view", (view) => {
      const band = view.querySelector(".line-mark.current").getBoundingClientRect();
      const box = view.getBoundingClientRect();
      return band.top >= box.top && band.bottom <= box.bottom ? view.querySelector(".numbers b.current").textContent : "out of view";
    }), "\u25B2 2900000");
    await scrollTo("end");
    const lastShown = Number((await topText()).slice(2));
    assert.ok(lastShown > 3e6 - 40, `the end of the bar shows the end of the file, not line ${lastShown}`);
    await scrollTo("middle");
    const middle = Number((await topText()).slice(2));
    assert.ok(Math.abs(middle - 1.5e6) < 3e4, `the middle of the bar shows the middle of the file, not line ${middle}`);
    await page.$eval("#file-view", (view) => { view.scrollTop += 10 * parseFloat(getComputedStyle(view.querySelector(".numbers")).lineHeight); });
    assert.equal(await topText(), `; ${middle + 10}`, "ten rows down, ten lines on");
    await scrollTo(0);
    assert.equal(await topText(), "; 1");
    await expectPageFine(page);
  });

  it("checks a file whose check takes long once a word is typed, not after each of its keys", async () => {
    const path = writeScratch("slow.uca", Buffer.from("[cCompatibleTerrain]\n" + "v\n".repeat(1e7)));
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", path));
    assert.ok(await page.evaluate(() => AnimalCheck.timings.checkMs) > 400, "a check long enough to show it");
    const checks = () => page.evaluate(() => Number(document.body.dataset.checks));
    const before = await checks();
    await page.focus("#editor");
    await afterTyping(page, () => page.keyboard.type("; word", { delay: 250 }));
    assert.equal(await checks(), before + 1, "one check for the word");
    assert.equal(await page.$eval("#editor", (e) => e.value.split("\n")[0]), "; word[cCompatibleTerrain]");
    await expectPageFine(page);
  });

  it("refuses a file over 64 MiB with a word, and shows a file with a line too long to edit, not edited", async () => {
    const page = await chromium.open();
    const huge = writeScratch("huge.uca", Buffer.alloc((64 << 20) + 1, 0x20));
    await choose(page, "input#animal", huge);
    await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("huge.uca"));
    assert.equal(await page.$eval("#status", (s) => s.textContent), "huge.uca is 67,108,865 bytes, more than the 64 MiB " +
                 "the page opens. The command line checks a file of any size (animal-check FILE).");
    const wide = `cName = Wide\n;${"x".repeat(20000)}\ncFamily = 5300\n`;
    const path = writeScratch("wide.uca", wide);
    await oneCheck(page, () => choose(page, "input#animal", path));
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(path, null)), "checked whole");
    assert.match(await page.$eval("#file-note", (n) => n.textContent), /Line 2 is 20001 characters long: the page shows the first 10000 characters of each such line, and does not edit this file\./);
    assert.equal(await page.$eval("#editor", (e) => [e.readOnly, e.value.split("\n")[1].length].join()), "true,10001");
    assert.ok((await savedAnimal(page)).bytes.equals(Buffer.from(wide)), "saved as it was");
    await expectPageFine(page);
  });

  it("shows files of tens of megabytes within seconds and takes a key at their end (measured, not asserted)", async (t) => {
    const example = readFileSync(join(root, "examples/red_panda.uca"));
    const files = [
      ["the example over and over, 20 MB", () => repeat(example, 20e6)],
      ["empty lines, 20 MB", () => Buffer.alloc(20e6, 10)],
      ["a million warnings, 2 MB", () => Buffer.from("[cCompatibleTerrain]\n" + "v\n".repeat(1e6))],
      ["the example over and over, 64 MiB", () => repeat(example, 64 << 20)],
      ["a warning on every line, 64 MiB", () => Buffer.from("[cCompatibleTerrain]\n" + "v\n".repeat((32 << 20) - 11))],
      // One warning about each of its 22 million lines, with a fix for each.
      ["a [] header on every line, 64 MiB", () => repeat("[]\n", 64 << 20)],
      ["empty lines, 64 MiB", () => Buffer.alloc(64 << 20, 10)],
    ];
    for (const [label, make] of files) {
      // A browser of its own, so that its memory is this file's.
      const own = await launchBrowser();
      try {
        const page = await own.open();
        await watchLongTasks(page);
        const path = writeScratch("large.uca", make());
        const started = Date.now();
        await oneCheck(page, () => choose(page, "input#animal", path));
        const shownMs = Date.now() - started;
        const { checkMs, showMs } = await page.evaluate(() => AnimalCheck.timings);
        const longest = await longestTask(page);
        await page.focus("#editor");
        await press(page, "Control", "End");
        const typed = Date.now();
        await afterTyping(page, () => page.keyboard.type("x"));
        const text = `${label}: report in sight ${shownMs} ms after the choice (check ${checkMs.toFixed(0)} ms, ` +
          `showing ${showMs.toFixed(0)} ms; the main thread's longest task ${longest}); a key at the end checked ` +
          `${Date.now() - typed - 300} ms later ` +
          `(a pause of ${await page.evaluate(() => AnimalCheck.timings.pauseMs.toFixed(0))} ms, then the check); ` +
          `the tab's peak ${await own.rendererPeakMb()} MB`;
        measurements.push(text);
        t.diagnostic(text);
        assert.deepEqual(page.errors, []);
      } finally {
        await own.close();
      }
    }
  });

  it("takes a key at once while a 20 MB file is checked again (the main thread's longest task measured, printed)", async (t) => {
    // 20 MB of empty lines, whose check takes longest of the files of that size here.
    const bytes = Buffer.alloc(20e6, 10);
    const own = await launchBrowser();
    try {
      const page = await own.open();
      await oneCheck(page, () => choose(page, "input#animal", writeScratch("recheck.uca", bytes)));
      await page.focus("#editor");
      await press(page, "Control", "End");
      // From here to the end of the re-check.
      await watchLongTasks(page);
      // The pause a key waits before its check: as long as the last check took, within bounds.
      const pauseMs = await page.evaluate(() => Math.min(2000, Math.max(150, AnimalCheck.timings.checkMs)));
      const checks = await page.$eval("body", (body) => Number(body.dataset.checks));
      await page.keyboard.type("x");
      // A second key once the check of the first has begun: each is checked.
      await new Promise((resolve) => setTimeout(resolve, pauseMs + 60));
      const started = Date.now();
      await page.keyboard.type("y");
      const keyMs = Date.now() - started;
      await page.waitForFunction((n) => Number(document.body.dataset.checks) >= n + 2, {}, checks);
      const { recheckMs, checkMs } = await page.evaluate(() => AnimalCheck.timings);
      const text = `a re-check of a 20 MB file (check ${checkMs.toFixed(0)} ms, all of it ${recheckMs.toFixed(0)} ms): ` +
        `a key during it taken in ${keyMs} ms; the main thread's longest task ${await longestTask(page)}`;
      measurements.push(text);
      t.diagnostic(text);
      assert.ok((await savedAnimal(page)).bytes.subarray(-2).equals(Buffer.from("xy")), "both keys at the end");
      assert.deepEqual(page.errors, []);
    } finally {
      await own.close();
    }
  });

  it("shows a file of one line of many megabytes as quickly as its twin of short lines (measured, printed)", async (t) => {
    // Line ends of a carriage return alone are no line ends to the checker
    // nor to the editor: each file is one line, read in pieces, shown cut.
    const files = [
      ["a CR-only file of 4 MiB", () => repeat("cFamly = 5300\r", 4 << 20)],
      ["a CR-only file of 16 MiB", () => repeat("cFamly = 5300\r", 16 << 20)],
      ["a CR-only file of 64 MiB", () => repeat("cFamly = 5300\r", 64 << 20)],
      ["a CR-only file of warnings, 64 MiB", () => repeat("[cSuitableObjects]\r" + "v =5\r".repeat(1000), 64 << 20)],
      ["its twin of short lines, 64 MiB", () => repeat("cFamly = 5300\n", 64 << 20)],
    ];
    for (const [label, make] of files) {
      const own = await launchBrowser();
      try {
        const page = await own.open();
        await watchLongTasks(page);
        const bytes = make();
        const path = writeScratch("one-line.uca", bytes);
        const started = Date.now();
        await oneCheck(page, () => choose(page, "input#animal", path));
        const shownMs = Date.now() - started;
        const { checkMs, showMs } = await page.evaluate(() => AnimalCheck.timings);
        const text = `${label}: report in sight ${shownMs} ms after the choice (check ${checkMs.toFixed(0)} ms, ` +
          `showing ${showMs.toFixed(0)} ms); the main thread's longest task ${await longestTask(page)}; ` +
          `the tab's peak ${await own.rendererPeakMb()} MB`;
        measurements.push(text);
        t.diagnostic(text);
        assert.ok((await savedReport(page)).bytes.equals(nativeReport(path, null)), `${label}: the report`);
        if (label.startsWith("a CR-only")) {
          // One line, shown cut and not edited.
          assert.match(await page.$eval("#file-note", (n) => n.textContent),
                       new RegExp(`^1 line, .* Line 1 is ${bytes.length} characters long`));
          assert.equal(await page.$eval("#editor", (e) => [e.readOnly, e.value.length].join()), "true,10001");
        }
        assert.deepEqual(page.errors, []);
      } finally {
        await own.close();
      }
    }
  });

  it("takes a paste of 10 MB, and keys after it, quickly (measured, not asserted)", async (t) => {
    const own = await launchBrowser();
    try {
      const page = await own.open();
      await own.browser.defaultBrowserContext().overridePermissions("file://", ["clipboard-read", "clipboard-write",
                                                                              "clipboard-sanitized-write"]);
      await oneCheck(page, () => page.click("#start-template"));
      const block = "cName = Pasted\r\ncFamily = 5300\r\n[cCompatibleTerrain]\r\nv = 12x\r\n";
      const pasted = block.repeat(Math.ceil(10e6 / block.length));
      await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
      await page.focus("#editor");
      await press(page, "Control", "End");
      const started = Date.now();
      await afterTyping(page, () => press(page, "Control", "v"));
      const pasteMs = Date.now() - started - 300;
      const typed = Date.now();
      await afterTyping(page, () => page.keyboard.type("y"));
      const keyMs = Date.now() - typed - 300;
      const pauseMs = await page.evaluate(() => AnimalCheck.timings.pauseMs);
      const example = readFileSync(join(root, "examples/red_panda.uca"), "latin1");
      const saved = await savedAnimal(page);
      assert.equal(saved.bytes.length, Buffer.byteLength(example + pasted.replace(/\r\n/g, "\n") + "y"));
      assert.ok(saved.bytes.equals(Buffer.from(example + pasted.replace(/\r\n/g, "\n") + "y", "latin1")),
                "the paste in the file's own endings");
      const text = `a paste of ${pasted.length} characters: checked ${pasteMs} ms after the keys, the next key ` +
        `${keyMs} ms (a pause of ${pauseMs.toFixed(0)} ms, then the check); the tab's peak ${await own.rendererPeakMb()} MB`;
      measurements.push(text);
      t.diagnostic(text);
      assert.deepEqual(page.errors, []);
    } finally {
      await own.close();
    }
  });

  it("sent no request anywhere but file:, data: and blob:", () => {
    assert.deepEqual(chromium.leavingRequests, []);
  });
});
