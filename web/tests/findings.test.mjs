// The page's findings in headless Chromium: every error and warning linked
// to its lines with the checker's ids, explained from the catalogue, the
// notes listed apart from the report, fixes made in one edit that the
// re-check confirms and Ctrl+Z takes back, names beside ids, and counts
// taken from the findings rather than from the report's text.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { afterTyping, choose, dropFiles, launchBrowser, oneCheck, savedAnimal, savedReport, shownCounts }
  from "./support/browser.mjs";
import { loadChecker } from "./support/checker_module.mjs";
import { buildDir, goldenCases, nativeReport, scratchFolder } from "./support/project.mjs";

let chromium;
let checker;
let scratch;

before(async () => {
  chromium = await launchBrowser();
  checker = await loadChecker();
  scratch = scratchFolder("animal-check-findings-");
});
after(async () => {
  await chromium?.close();
  scratch?.remove();
});

const writeScratch = (name, bytes) => scratch.write(name, bytes);

const latin1 = (text) => Buffer.from(text, "latin1");
const wolf = () => goldenCases().find((c) => c.name === "gray_wolf");

async function expectPageFine(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
  await page.close();
}

const reportFindings = (page) => page.$$eval("#report [data-finding]", (found) =>
  found.map((f) => [f.dataset.finding, f.dataset.lines]));
const shownNotes = (page) => page.$$eval("#notes [data-note]", (found) =>
  found.map((n) => [n.dataset.note, Number(n.dataset.line), n.dataset.suggestion]));
const current = (page) => page.$eval("#file-view .line-mark.current", (m) => Number(m.dataset.fileLine));
const bandsOf = (page, kind) => page.$$eval(`#file-view .line-mark.${kind}`, (marks) =>
  marks.map((m) => Number(m.dataset.fileLine)).sort((a, b) => a - b));

// The report the page shows is the command line's report of the bytes it saves.
async function expectCheckedAsSaved(page, label) {
  const saved = await savedAnimal(page);
  const path = writeScratch("saved.uca", saved.bytes);
  assert.ok((await savedReport(page)).bytes.equals(nativeReport(path, null)), `${label}: the report is of the saved bytes`);
  return saved.bytes;
}

// The gray wolf's findings, read off the file by hand: the report's in
// its order, then the notes.
const wolfFindings = [
  ["different-animal-density", "9 10"],
  ["missing-family", "5"],
  ["empty-section", "28"],
  ["pair-no-space-after-equals", "50"],
  ["terrain-sum-not-100", "47 49"],
  ["pref-icon-not-liked", "13 53"],
  ["duplicate-behavior-lines", "42 43"],
];
const wolfNotes = [
  ["misspelt-key", 5, "cFamily"],
  ["junk-after-number", 23, "30"],
  ["upper-case-v", 38, "v"],
  ["upper-case-v", 39, "v"],
];

describe("findings", () => {
  it("links every finding of the gray wolf to its lines with the checker's ids, the notes apart", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", wolf().animal));
    assert.deepEqual(await reportFindings(page), wolfFindings);
    assert.deepEqual(await shownNotes(page), wolfNotes);
    // The same ids and lines as the core logs for the linter.
    const logged = checker.check(readFileSync(wolf().animal), null).findings;
    assert.deepEqual([...wolfFindings.map(([code, lines]) => [code, lines.split(" ").map(Number)]),
                      ...wolfNotes.map(([code, line]) => [code, [line]])],
                     logged.map((f) => [f.code, f.lines]));
    assert.deepEqual(await shownCounts(page), [1, 6, 4]);
    // Nothing of this is in the report's text or bytes.
    assert.ok((await savedReport(page)).bytes.equals(wolf().expected));
    assert.equal(await page.$eval("#report", (r) => r.textContent), wolf().expected.toString("utf8"));
    assert.deepEqual(await page.$$eval("#report [data-line]", (l) => l.map((a) => Number(a.dataset.line))), [10, 50],
                     "the findings printed at a line keep their link to it");
    assert.deepEqual(await bandsOf(page, "note"), [5, 23, 38, 39], "the editor marks the notes' lines");
    // Each choice of a finding steps to its next line, all of them highlighted.
    const steps = [];
    for (let i = 0; i < 3; i += 1) {
      await page.click("#report [data-finding='terrain-sum-not-100'] a");
      steps.push(await current(page));
      assert.deepEqual(await bandsOf(page, "chosen"), [47, 49]);
    }
    assert.deepEqual(steps, [47, 49, 47]);
    assert.match(await page.$eval("#status", (s) => s.textContent), /Line 47 of gray_wolf\.uca is highlighted: 1 of the 2 lines/);
    // The line printed at a line comes first; a finding with no line has no link.
    await page.click("#report [data-finding='different-animal-density'] a");
    assert.equal(await current(page), 10);
    await page.click("#notes [data-note='junk-after-number'] a");
    assert.equal(await current(page), 23);
    await expectPageFine(page);
  });

  it("explains a finding or a note from the checker's catalogue, beside the report", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", wolf().animal));
    assert.equal(await page.$eval("#explanation", (e) => e.hidden), true);
    const fields = ["code", "title", "meaning", "why", "fix", "before", "after"];
    const shown = () => page.$eval("#explanation", (panel, names) => ({
      hidden: panel.hidden,
      ...Object.fromEntries(names.map((n) => [n, panel.querySelector(`[data-field='${n}']`)?.textContent ?? null])),
      message: panel.querySelector("[data-field='message']").textContent,
    }), fields);
    for (const [selector, code, message] of [
      ["#report [data-finding='pref-icon-not-liked'] [data-explain]", "pref-icon-not-liked",
       "cPrefIconID 9225 is not in [cSuitableObjects] with value > 0."],
      ["#notes [data-note='misspelt-key'] [data-explain]", "misspelt-key",
       "cFamly is not a setting the checker reads; did you mean cFamily? Suggestion: cFamily"],
    ]) {
      await page.click(selector);
      const entry = checker.catalogue.find((e) => e.code === code);
      assert.deepEqual(await shown(page), { hidden: false, ...Object.fromEntries(fields.map((f) => [f, entry[f]])), message });
      // Its lines are a link too.
      await page.click("#explanation [data-show-lines]");
      assert.equal(await current(page), code === "misspelt-key" ? 5 : 13);
    }
    await page.click("#report [data-finding='pref-icon-not-liked'] [data-explain]");
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(buildDir, "page-explain.png") });
    await page.click("#explanation [data-close]");
    assert.equal(await page.$eval("#explanation", (e) => e.hidden), true);
    await expectPageFine(page);
  });

  it("notes a misspelt setting and section with their suggestions, and names the ids beside their lines", async () => {
    const text = [
      "cFamly = 5300", "cHabitat = 9402", "cPrefIconID = 7011", "[cCompatibleAnimal]", "[cSuitableObjects]",
      "v = 7011", "v = 50", "v = 9402", "v = 20", "v = 7002", "v = 5", "[cCompatibleTerrain]", "v = 13", "v = 100", "",
    ].join("\r\n");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("names.uca", latin1(text))));
    assert.deepEqual(await shownNotes(page), [["misspelt-key", 1, "cFamily"], ["misspelt-section", 4, "[cCompatibleAnimals]"]]);
    await page.waitForSelector("#file-view .id-name");
    const names = await page.$$eval("#file-view .id-name", (found) => found.map((n) => [Number(n.dataset.idName), n.textContent]));
    assert.deepEqual(names.map(([line]) => line), [2, 3, 6, 8, 10, 13]);
    assert.match(names[0][1], /^habitat of .*Wild Olive Tree/);
    assert.equal(names[1][1], "Maple Tree (foliage)");
    assert.equal(names[2][1], "Maple Tree (foliage)");
    assert.match(names[3][1], /^habitat of /);
    assert.equal(names[4][1], "not in the catalogue");
    assert.equal(names[5][1], "Coniferous Floor");
    // Beside the line, after its text, never in it.
    const placed = await page.$eval("#file-view", (view) => {
      const name = view.querySelector(".id-name[data-id-name='3']").getBoundingClientRect();
      const editor = view.querySelector("#editor").getBoundingClientRect();
      const row = editor.height / view.querySelector("#editor").value.split("\n").length;
      return { top: name.top - (editor.top + 2 * row), left: name.left - editor.left };
    });
    assert.ok(Math.abs(placed.top) < 2, `the name sits on line 3 (${placed.top})`);
    assert.ok(placed.left > 0, "the name is after the text");
    assert.equal(await page.$eval("#editor", (e) => e.value), text.replace(/\r\n/g, "\n"));
    assert.ok((await savedAnimal(page)).bytes.equals(latin1(text)));
    await page.screenshot({ path: join(buildDir, "page-notes.png"), fullPage: true });
    await expectPageFine(page);
  });

  // Each kind of fix: the file, where its control is, the bytes it saves,
  // and the finding the re-check no longer makes.
  const fixCases = [
    { name: "space after '='", file: "[cCompatibleTerrain]\r\nv = 1\r\nv =100\r\n",
      control: "#report [data-finding='pair-no-space-after-equals']", saved: "[cCompatibleTerrain]\r\nv = 1\r\nv = 100\r\n",
      gone: "pair-no-space-after-equals" },
    { name: "space on both sides of '='", file: "[cCompatibleTerrain]\nv = 1\nv=100\n",
      control: "#report [data-finding='pair-no-space-after-equals']", saved: "[cCompatibleTerrain]\nv = 1\nv = 100\n",
      gone: "pair-no-space-after-equals" },
    { name: "the [] header", file: "cName = Caf\xe9\r\n[]\r\n[1033]\r\n",
      control: "#report [data-finding='empty-section']", saved: "cName = Caf\xe9\r\n[1033]\r\n", gone: "empty-section" },
    { name: "a later duplicate BehaviorSet line", file: "[B]\na = fPlaySetProbIdle\n; again\n  a = fPlaySetProbIdle\nb = 1",
      control: "#report [data-finding='duplicate-behavior-lines']", saved: "[B]\na = fPlaySetProbIdle\n; again\nb = 1",
      gone: "duplicate-behavior-lines" },
    { name: "the repeated setting picked", file: "cAnimalDensity = 20\r\ncName = x\ncAnimalDensity = 30\r\n",
      control: "#report [data-finding='different-animal-density']", choice: 1,
      saved: "cName = x\ncAnimalDensity = 30\r\n", gone: "different-animal-density" },
    { name: "a misspelt setting", file: "; \xe9t\xe9\r\ncFamly = 5300 ; wolves\r\ncBashStrength = 3\r\n",
      control: "#notes [data-note='misspelt-key']", saved: "; \xe9t\xe9\r\ncFamily = 5300 ; wolves\r\ncBashStrength = 3\r\n",
      gone: "misspelt-key" },
    { name: "a misspelt section", file: "cFamily = 5300\n[cCompatibleAnimal]\nv = 1\nv = 2\n",
      control: "#notes [data-note='misspelt-section']", saved: "cFamily = 5300\n[cCompatibleAnimals]\nv = 1\nv = 2\n",
      gone: "misspelt-section" },
    { name: "V for v", file: "[cSuitableObjects]\n\tV = 7011\nv = 5\n", control: "#notes [data-note='upper-case-v']",
      saved: "[cSuitableObjects]\n\tv = 7011\nv = 5\n", gone: "upper-case-v" },
    { name: "a unit after a number", file: "cTreePref = 35%;x\n", control: "#notes [data-note='junk-after-number']",
      saved: "cTreePref = 35;x\n", gone: "junk-after-number" },
    { name: "junk after a number, the number as written", file: "cTreePref = +030abc\n",
      control: "#notes [data-note='junk-after-number']", saved: "cTreePref = +030\n", gone: "junk-after-number" },
    { name: "the byte order mark", file: Buffer.from("\ufeffcBashStrength = 5\ncFamily = 5300\n"),
      control: "#notes [data-note='byte-order-mark']", saved: Buffer.from("cBashStrength = 5\ncFamily = 5300\n"),
      gone: "byte-order-mark" },
  ];
  const bytesOf = (value) => (Buffer.isBuffer(value) ? value : latin1(value));
  const codesShown = (page) => page.$$eval("#report [data-finding], #notes [data-note]", (found) =>
    found.map((f) => f.dataset.finding ?? f.dataset.note));

  // Opens the fixes of the finding in control: a note lists its own, a
  // finding of the report shows them in its explanation.
  async function fixButton(page, control, choice = 0) {
    if (control.startsWith("#report")) {
      await page.click(`${control} [data-explain]`);
      return (await page.$$("#explanation [data-fix]"))[choice];
    }
    return (await page.$$(`${control} [data-fix]`))[choice];
  }

  it("makes each kind of fix in one edit, checked again at once, undone by Ctrl+Z, saving only that change", async (t) => {
    const page = await chromium.open();
    for (const [index, { name, file, control, choice, saved, gone }] of fixCases.entries()) {
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(`fix-${index}.uca`, bytesOf(file))));
      const before = await codesShown(page);
      assert.ok(before.includes(gone), `${name}: ${gone} is found`);
      const button = await fixButton(page, control, choice);
      assert.ok(button, `${name}: a fix is offered`);
      const started = await page.evaluate(() => performance.now());
      await oneCheck(page, () => button.click());
      const took = await page.evaluate((at) => performance.now() - at, started);
      t.diagnostic(`${name}: fixed and checked again in ${took.toFixed(0)} ms`);
      assert.ok(!(await codesShown(page)).includes(gone), `${name}: the re-check no longer finds ${gone}`);
      assert.match(await page.$eval("#status", (s) => s.textContent), /: done, and checked again: .*Ctrl\+Z takes it back/);
      assert.deepEqual((await expectCheckedAsSaved(page, name)).toString("latin1"), bytesOf(saved).toString("latin1"), name);
      await afterTyping(page, () => page.keyboard.down("Control").then(() => page.keyboard.press("z"))
        .then(() => page.keyboard.up("Control")));
      assert.ok((await savedAnimal(page)).bytes.equals(bytesOf(file)), `${name}: Ctrl+Z takes the fix back`);
      assert.deepEqual(await codesShown(page), before, `${name}: and the finding with it`);
    }
    await expectPageFine(page);
  });

  it("offers no fix that would have to guess", async () => {
    const cases = [
      // Two behaviour lines that differ: which one is meant?
      ["[B]\na = fPlaySetProbA\nb = fPlaySetProbB\n", "#report [data-finding='duplicate-behavior-lines']"],
      // A [] header with lines under it: removing it moves them into [cSuitableObjects].
      ["[cSuitableObjects]\nv = 1\nv = 2\n[]\nv = 3\nv = 4\n", "#report [data-finding='empty-section']"],
      // 'v =' with nothing after it: there is no value to keep.
      ["[cCompatibleTerrain]\nv =\n", "#report [data-finding='pair-no-space-after-equals']"],
      ["[cCompatibleTerrain]\nv=; none\n", "#report [data-finding='pair-no-space-after-equals']"],
      // A setting read in two pieces, the second starting inside the line.
      [`;${"x".repeat(198)}cFamly = 5300\n`, null],
      // Settings that are too high: the value is the modder's to choose.
      ["cDeathChance = 101\n", "#report [data-finding='setting-above-100']"],
      // A number that goes on as a number: 1e3, 0x1F, 12.5 or 1,000 is not
      // the 1, 0, 12 or 1 the checker reads, and which was meant is a guess.
      ...["1e3", "1E+3", "0x1F", "12.5", "1,000", "5-10", "1/2"].map((value) => [`cTreePref = ${value}\n`,
                                                                               "#notes [data-note='junk-after-number']"]),
    ];
    const page = await chromium.open();
    for (const [index, [file, control]] of cases.entries()) {
      await oneCheck(page, () => choose(page, "input#animal", writeScratch(`nofix-${index}.uca`, latin1(file))));
      if (control) await page.click(`${control} [data-explain]`);
      assert.equal((await page.$$("#explanation:not([hidden]) [data-fix], #notes [data-fix]")).length, 0, file);
      if (control?.startsWith("#notes")) assert.ok(await page.$(control), `${file}: the note is made all the same`);
    }
    await expectPageFine(page);
  });

  it("shows a fix about to be applied (a screenshot to look at)", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", wolf().animal));
    await page.click("#report [data-finding='different-animal-density'] a");
    await page.click("#report [data-finding='different-animal-density'] [data-explain]");
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.hover("#explanation [data-fix]");
    assert.deepEqual(await bandsOf(page, "fixing"), [10], "the line the fix changes is shown");
    await page.screenshot({ path: join(buildDir, "page-fix.png") });
    await expectPageFine(page);
  });

  // What is at a point of the window: the notice, or the control (a
  // button or link) there, or neither.
  const atPoint = (page, { x, y }) => page.evaluate((px, py) => {
    const found = document.elementFromPoint(px, py);
    if (found?.closest("#notice")) return "notice";
    return found?.closest("button, a")?.outerHTML.slice(0, 80) ?? null;
  }, x, y);
  // The middle of a control, scrolled into sight.
  const centreOf = async (handle) => {
    await handle.scrollIntoView();
    const box = await handle.boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const noticeText = (page) => page.$eval("#notice", (n) => (n.hidden ? "" : n.textContent));
  const checks = (page) => page.$eval("body", (body) => Number(body.dataset.checks));

  it("lets nothing clickable move under the pointer after a fix, and tells of it where it was chosen", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", wolf().animal));
    for (const [name, open, button] of [
      ["a note's fix", null, "#notes [data-note='junk-after-number'] [data-fix]"],
      ["a fix in an explanation", "#report [data-finding='pair-no-space-after-equals'] [data-explain]", "#explanation [data-fix]"],
    ]) {
      if (open) await page.click(open);
      const point = await centreOf(await page.$(button));
      const before = await savedAnimal(page);
      await oneCheck(page, () => page.mouse.click(point.x, point.y));
      // The notes and the report moved up, a fix the shorter; the notice lies over the spot.
      assert.equal(await atPoint(page, point), "notice", `${name}: the notice lies under the pointer`);
      assert.match(await noticeText(page), /: done, and checked again: .*Ctrl\+Z takes it back\.$/, name);
      const after = await savedAnimal(page);
      // A second click there takes the notice away and nothing else.
      const checked = await checks(page);
      await page.mouse.click(point.x, point.y);
      await new Promise((resolve) => setTimeout(resolve, 400));
      assert.equal(await checks(page), checked, `${name}: no second fix`);
      assert.ok((await savedAnimal(page)).bytes.equals(after.bytes), `${name}: the file as the first fix left it`);
      assert.ok(!after.bytes.equals(before.bytes), `${name}: the first fix was made`);
      assert.equal(await noticeText(page), "", `${name}: the notice is gone`);
    }
    await expectPageFine(page);
  });

  it("keeps a fix refused as its line changed in sight until the user acts", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", writeScratch("stale.uca", "cName = Stale\ncTreePref = 35%\n")));
    const point = await centreOf(await page.$("#notes [data-note='junk-after-number'] [data-fix]"));
    // A key after the value, and the fix chosen at once, before the check of the key.
    await page.$eval("#editor", (editor) => {
      editor.focus({ preventScroll: true });
      editor.setSelectionRange(editor.value.indexOf("%") + 1, editor.value.indexOf("%") + 1);
    });
    const checked = await checks(page);
    await page.keyboard.type("x");
    await page.mouse.click(point.x, point.y);
    assert.equal(await page.$eval("#editor", (e) => e.value), "cName = Stale\ncTreePref = 35%x\n", "the fix is not made");
    const refused = /^Line 2 has changed since the last check, so this fix was not made\. The line is checked again/;
    assert.match(await noticeText(page), refused);
    assert.equal(await atPoint(page, point), "notice");
    // Checked at once, and still told well after the pause a check waits for.
    await page.waitForFunction((n) => Number(document.body.dataset.checks) === n + 1, {}, checked);
    await new Promise((resolve) => setTimeout(resolve, 600));
    assert.match(await noticeText(page), refused, "still in sight");
    assert.equal(await checks(page), checked + 1, "and no other check came to replace it");
    await page.keyboard.press("End");
    assert.equal(await noticeText(page), "", "gone once the user acts");
    await expectPageFine(page);
  });

  it("names the note that explains a finding, and offers its fix in the explanation", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", wolf().animal));
    await page.click("#report [data-finding='missing-family'] [data-explain]");
    const shown = await page.$eval("#explanation", (panel) => ({
      note: panel.querySelector("[data-related-note]")?.textContent ?? "",
      fixes: [...panel.querySelectorAll("[data-fix]")].map((b) => b.textContent),
      noFix: panel.querySelector(".explanation-nofix") !== null,
    }));
    assert.deepEqual(shown, {
      note: "The note on line 5 tells what the checker read there: cFamly is not a setting the checker reads; " +
            "did you mean cFamily?Rename cFamly to cFamilyline 5: cFamly = 5300 \u2192 cFamily = 5300",
      fixes: ["Rename cFamly to cFamily"],
      noFix: false,
    });
    // Its line is a link, and its fix mends the finding too.
    await page.click("#explanation [data-related-note] [data-show-lines]");
    assert.equal(await current(page), 5);
    await oneCheck(page, () => page.click("#explanation [data-fix]"));
    const codes = await page.$$eval("#report [data-finding], #notes [data-note]", (found) =>
      found.map((f) => f.dataset.finding ?? f.dataset.note));
    assert.ok(!codes.includes("missing-family") && !codes.includes("misspelt-key"), codes.join());
    // A finding with no note on its lines says the page has no fix (a key
    // first takes away the notice of the fix, which lies over the report).
    await page.keyboard.press("Escape");
    await page.click("#report [data-finding='terrain-sum-not-100'] [data-explain]");
    assert.equal(await page.$$eval("#explanation [data-related-note]", (n) => n.length), 0);
    assert.ok(await page.$("#explanation .explanation-nofix"));
    await expectPageFine(page);
  });

  it("counts the checker's findings, not lines that read like them, in the file and in a pack", async () => {
    const panda = { name: "panda.uca", bytes: latin1("cName = ***** Error: Panda\ncBashStrength = 5\ncFamily = 5300\n") };
    const pandaText = { name: "panda.txt", bytes: latin1("***** Error: not a finding\n*** Warning: nor this\n") };
    const otter = { name: "otter.uca", bytes: latin1("cFamily = 5300\n") };
    const page = await chromium.open();
    await oneCheck(page, () => dropFiles(page, [panda, pandaText]));
    const report = (await savedReport(page)).bytes.toString("latin1");
    assert.match(report, /^\*\*\*\*\* Error: Panda description:\n\*\*\*\*\* Error: not a finding$/m);
    const expected = checker.check(panda.bytes, pandaText.bytes).findings;
    const count = (severity) => expected.filter((f) => f.severity === severity).length;
    assert.deepEqual(await shownCounts(page), [count("error"), count("warning"), count("note")]);
    assert.equal(count("error"), 0);
    assert.deepEqual(await page.$$eval("#report .line.error", (l) => l.length), 0, "no \u2716 on lines that only read like errors");
    // Worst first by the same counts: the otter's one error comes first.
    const packs = await page.$eval("body", (b) => Number(b.dataset.packs ?? 0));
    await dropFiles(page, [panda, pandaText, otter, { name: "wolf.uca", bytes: readFileSync(wolf().animal) }]);
    await page.waitForFunction((n) => Number(document.body.dataset.packs ?? 0) > n, {}, packs);
    const listed = await page.$$eval("#pack-list li", (items) => items.map((i) =>
      [i.dataset.path, Number(i.dataset.errors), Number(i.dataset.warnings), Number(i.dataset.notes)]));
    assert.deepEqual(listed.map(([path]) => path), ["otter.uca", "wolf.uca", "panda.uca"]);
    assert.deepEqual(listed[1], ["wolf.uca", 1, 6, 4], "the pack counts the notes too");
    assert.match(await page.$eval("#pack-list li[data-path='wolf.uca']", (i) => i.textContent), /4 notes/);
    await expectPageFine(page);
  });
});
