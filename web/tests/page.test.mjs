// The page in headless Chromium, opened from file:// as a modder opens it:
// every golden case through the choosers and "Save report", drops, line
// links, odd bytes in the report, the keyboard, no request leaving the page,
// screenshots to look at and the measurements to print.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { after, before, describe, it } from "node:test";
import { gzipSync } from "node:zlib";

import { choose, chooseDescription, dropFiles, launchBrowser, oneCheck, savedReport, shownCounts } from "./support/browser.mjs";
import { buildDir, goldenCases, nativeReport, pagePath, root, scratchFolder } from "./support/project.mjs";

let chromium;
let scratch;
const measurements = [];

before(async () => {
  chromium = await launchBrowser();
  scratch = scratchFolder("animal-check-page-");
});
after(async () => {
  await chromium?.close();
  scratch?.remove();
  writeFileSync(join(buildDir, "measurements.txt"), measurements.join("\n") + "\n");
});

function note(t, text) {
  measurements.push(text);
  t.diagnostic(text);
}

const writeScratch = (name, bytes) => scratch.write(name, bytes);

// What the page shows of a report: its text, decoded as the page decodes.
async function shownAndDecoded(page, bytes) {
  return page.evaluate((base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    let encoding = "utf-8";
    try { new TextDecoder("utf-8", { fatal: true }).decode(bytes); } catch { encoding = "windows-1252"; }
    return {
      shown: document.getElementById("report").textContent,
      decoded: new TextDecoder(encoding, { ignoreBOM: true }).decode(bytes),
    };
  }, Buffer.from(bytes).toString("base64"));
}

// Drops files that make a pack, and waits for its list.
async function onePackOf(page, files) {
  const before = await page.$eval("body", (body) => Number(body.dataset.packs ?? 0));
  await dropFiles(page, files);
  await page.waitForFunction((n) => Number(document.body.dataset.packs ?? 0) > n, {}, before);
}

const status = (page) => page.$eval("#status", (line) => line.textContent);
// The errors and warnings counted (the notes are counted beside them).

function countsIn(report) {
  const lines = report.toString("latin1").split("\n");
  return [lines.filter((l) => l.startsWith("***** Error: ")).length,
          lines.filter((l) => l.startsWith("*** Warning: ")).length];
}

// What "Copy report" hands to the clipboard (headless Chromium has none to read).
async function copiedText(page) {
  await page.evaluate(() => {
    navigator.clipboard.writeText = async (text) => { window.copiedForTest = text; };
  });
  await page.click("#copy-report");
  await page.waitForFunction(() => typeof window.copiedForTest === "string");
  return page.evaluate(() => { const text = window.copiedForTest; delete window.copiedForTest; return text; });
}

async function expectPageFine(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
  await page.close();
}

// Lines of a file that shows each kind of per-line warning; the long line
// is read in two pieces, its setting in the second.
const linkLines = [
  "; Links from warnings to lines", "cAnimalDensity = 20", "cAnimalDensity = 30", "[cCompatibleAnimals]",
  ";" + "x".repeat(198) + "cCaptivity = 25", "cDeathChance = 101", "[cCompatibleTerrain]", "v=0", "v = 0",
  "v = 12x",
];
const linkTargets = new Map([
  ["*** Warning: There are different cAnimalDensity settings.", 3],
  ["*** Warning: cCaptivity setting is greater than 20.", 5],
  ["*** Warning: cDeathChance setting is greater than 100.", 6],
  ["*** Warning: Recommend space after '=' in 'v ='.", 8],
  ["*** Warning: 'v =' value of '12x' is not a valid number.", 10],
]);

describe("page", () => {
  it("gives every golden case its exact bytes through the choosers, with its counts", async () => {
    const page = await chromium.open();
    for (const testCase of goldenCases()) {
      // Each choice with an animal file in place is a check of its own; a
      // new animal file comes without the description of the one before.
      await oneCheck(page, () => choose(page, "input#animal", testCase.animal));
      if (testCase.description) await chooseDescription(page, testCase.description);
      const saved = await savedReport(page);
      assert.match(saved.href, /^blob:/);
      assert.equal(saved.download, `${testCase.name}-report.txt`);
      assert.ok(saved.bytes.equals(testCase.expected), `${testCase.name}: saved report differs`);
      const { shown, decoded } = await shownAndDecoded(page, testCase.expected);
      assert.equal(shown, decoded, `${testCase.name}: #report does not show the report's text`);
      assert.deepEqual(await shownCounts(page, ":is(.error, .warning)"), countsIn(testCase.expected), `${testCase.name}: counts`);
    }
    await expectPageFine(page);
  });

  it("takes the .txt one of two dropped files as the description, in either order", async () => {
    const example = goldenCases().find((c) => c.name === "red_panda");
    const animal = { name: "red_panda.uca", bytes: readFileSync(example.animal) };
    const description = { name: "red_panda.txt", bytes: readFileSync(example.description) };
    const page = await chromium.open();
    for (const files of [[animal, description], [description, animal]]) {
      await oneCheck(page, () => dropFiles(page, files));
      assert.ok((await savedReport(page)).bytes.equals(example.expected), `order ${files.map((f) => f.name)}`);
      assert.deepEqual(await page.$eval("#animal", (i) => [...i.files].map((f) => f.name)), ["red_panda.uca"]);
      assert.deepEqual(await page.$eval("#description", (i) => [...i.files].map((f) => f.name)), ["red_panda.txt"]);
    }
    // Only a .txt is a description: a file of the same stem that is not is left out, and said to be.
    const otter = goldenCases().find((c) => c.name === "sea_otter");
    for (const other of ["sea_otter.desc", "sea_otter.png"]) {
      await oneCheck(page, () => dropFiles(page, [{ name: other, bytes: readFileSync(otter.description) },
                                                  { name: "sea_otter.uca", bytes: readFileSync(otter.animal) }]));
      assert.ok((await savedReport(page)).bytes.equals(nativeReport(otter.animal, null)), `${other} is not used`);
      assert.match(await status(page), new RegExp(`^Checked sea_otter\\.uca \\(not used: ${other.replace(".", "\\.")}\\)`));
    }
    // One file dropped alone is checked alone.
    await oneCheck(page, () => dropFiles(page, [animal]));
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(example.animal, null)));
    // A .txt alone is the description of the file open, whichever way it comes.
    await oneCheck(page, () => dropFiles(page, [description]));
    assert.ok((await savedReport(page)).bytes.equals(example.expected), "a .txt dropped alone describes the file open");
    await oneCheck(page, () => page.click("#clear-description"));
    await oneCheck(page, () => choose(page, "input#animal", example.description));
    assert.ok((await savedReport(page)).bytes.equals(example.expected), "a .txt chosen as the animal file describes it");
    assert.deepEqual(await page.$eval("#animal", (i) => [...i.files].map((f) => f.name)), ["red_panda.uca"]);
    assert.deepEqual(await page.$eval("#description", (i) => [...i.files].map((f) => f.name)), ["red_panda.txt"]);
    // Anything else alone is not opened, and the page says so; what was open stays.
    const checks = await page.$eval("body", (body) => body.dataset.checks);
    await dropFiles(page, [{ name: "README", bytes: Buffer.from("Read me.\n") }]);
    await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("README"));
    assert.equal(await status(page), "README: not opened, as the page opens only animal files (.uca or .ai) and " +
                                     "descriptions (.txt).");
    assert.equal(await page.$eval("body", (body) => body.dataset.checks), checks, "no check");
    assert.deepEqual(await page.$eval("#animal", (i) => [...i.files].map((f) => f.name)), ["red_panda.uca"]);
    assert.ok((await savedReport(page)).bytes.equals(example.expected));
    await expectPageFine(page);
  });

  it("takes a description chosen before any animal file for the animal file that comes next, and only for it", async () => {
    const example = goldenCases().find((c) => c.name === "red_panda");
    const otter = goldenCases().find((c) => c.name === "sea_otter");
    const page = await chromium.open();
    await dropFiles(page, [{ name: "red_panda.txt", bytes: readFileSync(example.description) }]);
    await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Description"));
    assert.equal(await status(page), "Description red_panda.txt chosen; now choose the animal file.");
    await oneCheck(page, () => dropFiles(page, [{ name: "red_panda.uca", bytes: readFileSync(example.animal) }]));
    assert.ok((await savedReport(page)).bytes.equals(example.expected), "the animal file dropped next is checked with it");
    // The next animal file comes without it, dropped or chosen.
    await oneCheck(page, () => dropFiles(page, [{ name: "sea_otter.uca", bytes: readFileSync(otter.animal) }]));
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(otter.animal, null)), "dropped alone, checked alone");
    assert.match(await status(page), /^Checked sea_otter\.uca: /);
    await expectPageFine(page);
  });

  it("drops the example's description for a new animal file chosen after it", async () => {
    const mistakes = writeScratch("mistakes.uca", "cName = Mistakes\ncFamily = 5300\n");
    const page = await chromium.open();
    await oneCheck(page, () => page.click("#start-template"));
    assert.equal(await page.$eval("#description-chosen", (n) => n.textContent), "red_panda.txt");
    await oneCheck(page, () => choose(page, "input#animal", mistakes));
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(mistakes, null)), "the red panda's text is not in its report");
    assert.match(await status(page), /^Checked mistakes\.uca: /);
    assert.deepEqual(await page.$eval("#description", (i) => [...i.files].map((f) => f.name)), []);
    assert.equal(await page.$eval("#description-chosen", (n) => n.textContent), "No file chosen");
    assert.equal(await page.$eval("#clear-description", (b) => b.hidden), true);
    // A description chosen for it is its own, and goes with the next file too.
    const example = goldenCases().find((c) => c.name === "red_panda");
    await chooseDescription(page, example.description);
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(mistakes, example.description)));
    await oneCheck(page, () => choose(page, "input#animal", example.animal));
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(example.animal, null)));
    await expectPageFine(page);
  });

  it("links per-line warnings to their lines, for a long line read in pieces and a CR LF file", async () => {
    const lineEndings = goldenCases().find((c) => c.name === "line_endings");
    const cases = [
      { path: writeScratch("links.uca", linkLines.join("\n") + "\n"), lines: linkLines, targets: linkTargets },
      { path: writeScratch("links-crlf.uca", linkLines.join("\r\n") + "\r\n"), lines: linkLines, targets: linkTargets },
      {
        path: lineEndings.animal,
        targets: new Map([["*** Warning: cHabitatSize is not set to 100.", 4],
                          ["*** Warning: 'v =' value of '100\r' is not a valid number.", 13]]),
      },
    ];
    const page = await chromium.open({ height: 600 });
    for (const { path, lines, targets } of cases) {
      const name = basename(path);
      await oneCheck(page, () => choose(page, "input#animal", path));
      const links = await page.$$eval("#report [data-line]", (found) =>
        found.map((l) => [l.textContent.replace(/\n$/, ""), Number(l.dataset.line), l.tagName]));
      assert.deepEqual(links.map(([text, line]) => [text, line]), [...targets], `${name}: links`);
      assert.ok(links.every(([, , tag]) => tag === "A"), `${name}: links are links`);
      const marked = await page.$$eval("#file-view .line-mark.marked", (marks) => marks.map((m) => Number(m.dataset.fileLine)));
      assert.deepEqual(marked, [...new Set(targets.values())].sort((a, b) => a - b), `${name}: marked lines`);
      for (const [text, line] of targets) {
        const link = (await page.$$("#report [data-line]"))[[...targets.keys()].indexOf(text)];
        await link.click();
        const shown = await page.$eval("#file-view", (view) => {
          const band = view.querySelector(".line-mark.current").getBoundingClientRect();
          const box = view.getBoundingClientRect();
          const current = Number(view.querySelector(".line-mark.current").dataset.fileLine);
          const text = view.querySelector("#editor");
          return { current, inView: band.top >= box.top && band.bottom <= box.bottom,
                   lines: text.value.split("\n"), bandTop: band.top,
                   textTop: text.getBoundingClientRect().top, rowHeight: band.height };
        });
        assert.equal(shown.current, line, `${name}: ${text}`);
        assert.ok(shown.inView, `${name}: line ${line} is scrolled into view`);
        assert.ok(Math.abs(shown.bandTop - (shown.textTop + (line - 1) * shown.rowHeight)) < 1,
                  `${name}: the highlight lies on line ${line}`);
        if (lines) assert.equal(shown.lines[line - 1], lines[line - 1], `${name}: line ${line} is shown as written`);
      }
    }
    await expectPageFine(page);
  });

  it("shows NUL, CR and bytes that are not UTF-8 in the report as text and saves the exact bytes", async () => {
    const animal = writeScratch("odd.uca", Buffer.from("cName = Odd\n[cCompatibleTerrain]\nv = 0\nv = 1\r\r\n", "latin1"));
    const cases = [
      { name: "windows-1252", description: Buffer.from("Der Wald\u0000 im \u00e9t\u00e9\r ist kalt.\n\nZwei.\n", "latin1"),
        text: "Der Wald\u0000 im \u00e9t\u00e9" },
      { name: "utf-8", description: Buffer.from("\u00c9lan\u0000 vital\r \u2014 ok\n", "utf8"),
        text: "\u00c9lan\u0000 vital" },
    ];
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", animal));
    for (const { name, description, text } of cases) {
      const descriptionPath = writeScratch(`odd-${name}.txt`, description);
      await oneCheck(page, () => choose(page, "input#description", descriptionPath));
      const expected = nativeReport(animal, descriptionPath);
      assert.ok(expected.includes(0) && expected.includes(13), "the report holds NUL and CR");
      assert.ok((await savedReport(page)).bytes.equals(expected), `${name}: saved bytes`);
      const { shown, decoded } = await shownAndDecoded(page, expected);
      assert.equal(shown, decoded, `${name}: report text`);
      assert.ok(shown.includes(text), `${name}: decoded as ${name}`);
      const glyphs = await page.$$eval("#report .control", (marks) => marks.map((m) => m.dataset.glyph));
      assert.deepEqual(glyphs.filter((g) => g !== "\u240d"), ["\u2400"], `${name}: the NUL is shown`);
      assert.ok(glyphs.includes("\u240d"), `${name}: the lone CR is shown`);
      assert.equal(await copiedText(page), decoded, `${name}: "Copy report" copies the report's text`);
    }
    // The editor shows the lone CR left before the CR LF ending as its symbol, and only that.
    assert.equal(await page.$eval("#editor", (text) => text.value), "cName = Odd\n[cCompatibleTerrain]\nv = 0\nv = 1\u240d\n");
    // An animal file that is not UTF-8 is shown as Windows-1252, as its report is.
    const cafe = writeScratch("cafe.uca", Buffer.from("cName = Caf\u00e9 \u0080\n", "latin1"));
    await oneCheck(page, () => choose(page, "input#animal", cafe));
    assert.equal(await page.$eval("#editor", (text) => text.value), "cName = Caf\u00e9 \u20ac\n");
    assert.match(await page.$eval("#file-note", (note) => note.textContent), /Windows-1252/);
    assert.match(await page.$eval("#report", (report) => report.textContent), /\nCaf\u00e9 \u20ac description:\n/);
    await expectPageFine(page);
  });

  it("shows names that hold a right-to-left override isolated, the override as a symbol", async () => {
    const evil = "evil\u202etxt.uca";
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch(evil, "cName = Evil\n")));
    const isolated = (selector) => page.$eval(selector, (element) => {
        const name = element.querySelector("bdi.name");
        const glyph = name.querySelector(".control")?.dataset.glyph;
        // Where the first and last characters after the override are drawn.
        const after = name.querySelector(".control").nextSibling;
        const at = (offset) => {
          const range = document.createRange();
          range.setStart(after, offset);
          range.setEnd(after, offset + 1);
          return range.getBoundingClientRect().left;
        };
        const sentence = element.getBoundingClientRect().left;
        return { text: name.textContent, glyph, inOrder: at(0) < at(after.length - 1),
                 nameAfterStart: name.getBoundingClientRect().left > sentence };
      });
    const expected = { text: evil, glyph: "RLO", inOrder: true, nameAfterStart: true };
    assert.deepEqual(await isolated("#status"), expected, "the status line");
    assert.deepEqual(await isolated("#file-name"), { ...expected, nameAfterStart: false }, "the file's name");
    await onePackOf(page, [{ name: evil, bytes: Buffer.from("cName = Evil\n") }, { name: "b.uca", bytes: Buffer.from("") }]);
    assert.deepEqual(await isolated(`#pack-list li[data-path="${evil}"] .pack-name`), { ...expected, nameAfterStart: false },
                     "the pack's list");
    // A name the browser would change is offered as it will be saved.
    await page.click(`#pack-list li[data-path="${evil}"] button`);
    await page.waitForFunction(() => document.getElementById("file-name").textContent.startsWith("evil"));
    assert.equal((await savedReport(page, "a#save-animal")).download, "evil_txt.uca");
    await expectPageFine(page);
  });

  it("reads right at phone width: report lines as the checker wrapped them, all in sight, counts that agree", async () => {
    const example = goldenCases().find((c) => c.name === "red_panda");
    const page = await chromium.open({ width: 390, height: 844 });
    await chooseDescription(page, example.description);
    await oneCheck(page, () => choose(page, "input#animal", example.animal));
    const report = await page.$eval("#report", (box) => {
      const heights = [...box.querySelectorAll(".line")].map((line) => line.getBoundingClientRect().height);
      box.scrollTop = box.scrollHeight;
      const last = box.lastElementChild.getBoundingClientRect();
      const inside = box.getBoundingClientRect();
      return { rows: new Set(heights.map(Math.round)).size, lastInSight: last.bottom <= inside.bottom + 0.5,
               sideways: box.scrollWidth > box.clientWidth };
    });
    assert.deepEqual(report, { rows: 1, lastInSight: true, sideways: true },
                     "every line one row high, the last one in sight, wide lines scrolled sideways");
    assert.equal(await page.evaluate(() => document.body.innerText.includes("Choose Files")), false);
    // The note counts the lines the gutter numbers: not the empty row after the last line break.
    for (const [bytes, lines] of [["a = 1\nb = 2\nc = 3\n", 3], ["a = 1\nb = 2", 2], ["", 0], ["\n", 1]]) {
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(`count-${lines}-${bytes.length}.uca`, bytes)));
      const note = await page.$eval("#file-note", (n) => n.textContent);
      assert.match(note, new RegExp(`^${lines} lines?,`), JSON.stringify(bytes));
      const numbers = await page.$eval("#file-view .numbers", (n) => n.textContent.split("\n"));
      assert.deepEqual(numbers.filter((n) => n !== ""), Array.from({ length: lines }, (_, i) => String(i + 1)), JSON.stringify(bytes));
      assert.equal(numbers.length, bytes.split("\n").length, "one row a row of the editor");
    }
    await expectPageFine(page);
  });

  it("keeps each finding's link and explain button in sight at phone width, and the report unscrolled after a link", async () => {
    const wolf = goldenCases().find((c) => c.name === "gray_wolf");
    const placed = (page) => page.$eval("#report", (report) => {
      const box = report.getBoundingClientRect();
      return [...report.querySelectorAll("[data-finding]")].map((line) => {
        const where = line.querySelector("a.where").getBoundingClientRect();
        const explain = line.querySelector("[data-explain]").getBoundingClientRect();
        const text = line.querySelector("a:not(.where)").getBoundingClientRect();
        return { inSight: [where, explain].every((r) => r.left >= box.left - 0.5 && r.right <= box.right + 0.5),
                 overText: where.left < text.right - 0.5 };
      });
    });
    for (const width of [390, 1280]) {
      const page = await chromium.open({ width, height: 844 });
      await oneCheck(page, () => choose(page, "input#animal", wolf.animal));
      const shown = await placed(page);
      assert.equal(shown.length, 7);
      assert.ok(shown.every((s) => s.inSight), `${width} px: every link and button in sight unscrolled`);
      if (width === 390) {
        // The longer lines run on under them, to be scrolled to.
        assert.ok(shown.filter((s) => s.overText).length >= 5, "over the end of the longer lines");
        assert.ok(await page.$eval("#report", (r) => r.scrollWidth > r.clientWidth), "the lines scroll sideways");
        await page.$eval("#report", (r) => { r.scrollLeft = 200; });
        assert.ok((await placed(page)).every((s) => s.inSight), "and stay in sight scrolled");
        await page.click("#report [data-finding='missing-family'] a.where");
        assert.equal(await page.$eval("#file-view .line-mark.current", (m) => m.dataset.fileLine), "5");
        assert.equal(await page.$eval("#report", (r) => r.scrollLeft), 0, "a link leaves the report at the start of its lines");
      }
      await expectPageFine(page);
    }
  });

  it("tells what a drop brought at the point of the drop", async () => {
    const page = await chromium.open({ height: 700 });
    await oneCheck(page, () => choose(page, "input#animal", goldenCases().find((c) => c.name === "gray_wolf").animal));
    const point = await page.$eval("#file-view", (view) => {
      view.scrollIntoView();
      const box = view.getBoundingClientRect();
      return { x: box.left + 40, y: box.top + 60 };
    });
    await dropFiles(page, [{ name: "README", bytes: Buffer.from("Read me.\n") }], { target: "#editor", at: point });
    await page.waitForFunction(() => !document.getElementById("notice").hidden);
    const told = await page.$eval("#notice", (notice) => {
      const { left, top, right, bottom } = notice.getBoundingClientRect();
      return { text: notice.textContent, box: { left, top, right, bottom } };
    });
    assert.equal(told.text, "README: not opened, as the page opens only animal files (.uca or .ai) and descriptions (.txt).");
    const { box } = told;
    assert.ok(box.left <= point.x && point.x <= box.right && Math.abs(box.top - point.y) < 2,
              `over the point of the drop (${JSON.stringify(box)})`);
    assert.equal(await status(page), told.text, "and in the status line");
    await expectPageFine(page);
  });

  it("can be used with the keyboard alone", async () => {
    const page = await chromium.open();
    const reached = [];
    for (let i = 0; i < 6 && !reached.includes("animal"); i += 1) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.ok(reached.includes("animal"), `Tab reaches the animal file chooser (reached ${reached})`);
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("keys.uca", linkLines.join("\n"))));
    await page.focus("#report a[data-line='6']");
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#file-view .line-mark.current", (m) => m.dataset.fileLine), "6");
    const outline = await page.$eval("#report a[data-line='6']", (l) => getComputedStyle(l).outlineStyle);
    assert.notEqual(outline, "none", "the focused link shows its focus");
    await expectPageFine(page);
  });

  it("looks right wide, narrow and dark, and is quick (measurements printed, not asserted)", async (t) => {
    const typical = goldenCases().find((c) => c.name === "red_panda");
    // The bundled example as a modder's draft: a setting lost, one too high.
    const draft = writeScratch("red_panda.uca", readFileSync(typical.animal, "latin1")
      .replace(/^cFamily = .*\n/m, "").replace(/^cCaptivity = .*$/m, "cCaptivity = 25")
      .replace(/^cSickChance = .*$/m, "cSickChance = 104"));
    note(t, `page size: ${readFileSync(pagePath).length} bytes, ${gzipSync(readFileSync(pagePath), { level: 9 }).length} gzipped`);
    for (const [shot, options] of [["page.png", {}], ["page-narrow.png", { width: 390, height: 844 }],
                                   ["page-dark.png", { dark: true }]]) {
      const page = await chromium.open(options);
      if (shot === "page.png") {
        const { ready, arrived } = await page.evaluate(() => ({
          ready: AnimalCheck.timings.readyMs,
          arrived: performance.getEntriesByType("navigation")[0].responseEnd,
        }));
        note(t, `data-ready ${ready.toFixed(1)} ms after the page was opened, ` +
                `${(ready - arrived).toFixed(1)} ms after the file was read in`);
        await oneCheck(page, () => choose(page, "input#animal", typical.animal));
        note(t, `check of ${basename(typical.animal)}: ${(await page.evaluate(() => AnimalCheck.timings.checkMs)).toFixed(2)} ms`);
      }
      await oneCheck(page, () => choose(page, "input#animal", draft));
      await chooseDescription(page, typical.description);
      const links = await page.$$("#report a[data-line]");
      assert.ok(links.length >= 2, "the draft has per-line warnings");
      await links.at(-1).click();
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: join(buildDir, shot), fullPage: options.width === 390 });
      await expectPageFine(page);
    }
    // The bundled example as it opens, its warning followed: the picture
    // the README shows (docs/page.png).
    const page = await chromium.open();
    await oneCheck(page, () => page.click("#start-template"));
    assert.ok((await savedReport(page)).bytes.equals(typical.expected), "the example with its description");
    await page.click("#report [data-finding] a");
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(buildDir, "page-example.png") });
    await expectPageFine(page);
  });

  it("checks a file of a megabyte like the command line does", async (t) => {
    const block = readFileSync(join(root, "examples/red_panda.uca"));
    const big = writeScratch("big.uca", Buffer.concat(Array(Math.ceil((1 << 20) / block.length)).fill(block)));
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", big));
    const { checkMs, showMs } = await page.evaluate(() => AnimalCheck.timings);
    note(t, `check of a ${readFileSync(big).length}-byte file: ${checkMs.toFixed(1)} ms (then ${showMs.toFixed(0)} ms to show it)`);
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(big, null)));
    await expectPageFine(page);
  });

  it("sent no request anywhere but file:, data: and blob:, and fetched no wasm", () => {
    assert.deepEqual(chromium.leavingRequests, []);
    assert.deepEqual(chromium.dataRequests, [], "the checker is compiled from the page, not fetched");
  });
});
