// A pack in headless Chromium: many animal files dropped at once, or a
// folder, listed with each one's counts worst first, descriptions paired by
// name; choosing one opens it with its report, and its edits stay with it.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { after, before, describe, it } from "node:test";

import { afterTyping, cursorAfter, dropFiles, launchBrowser, oneCheck, savedAnimal, savedReport, shownCounts }
  from "./support/browser.mjs";
import { generatedAnimal, generatedDescription } from "./support/generated_files.mjs";
import { buildDir, goldenCases, nativeReport, scratchFolder } from "./support/project.mjs";

let chromium;
let scratch;

before(async () => {
  chromium = await launchBrowser();
  scratch = scratchFolder("animal-check-pack-");
});
after(async () => {
  await chromium?.close();
  scratch?.remove();
});

// Counts as the page shows them: lines that begin as errors and warnings do.
function countsIn(report) {
  const lines = Buffer.from(report).toString("latin1").split("\n");
  return { errors: lines.filter((l) => l.startsWith("***** Error: ")).length,
           warnings: lines.filter((l) => l.startsWith("*** Warning: ")).length };
}

const worstFirst = (a, b) => b.errors - a.errors || b.warnings - a.warnings || (a.path < b.path ? -1 : 1);

const listed = (page) => page.$$eval("#pack-list li", (items) => items.map((item) => ({
  path: item.dataset.path, errors: Number(item.dataset.errors), warnings: Number(item.dataset.warnings),
  notes: Number(item.dataset.notes),
  description: item.querySelector(".pack-description").textContent.replace(/^ with /, "") || null,
  text: item.textContent,
})));

// Runs action, which brings one pack, and waits for its list.
async function onePack(page, action) {
  const before = await page.$eval("body", (body) => Number(body.dataset.packs ?? 0));
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.packs ?? 0) > n, {}, before);
}

const choose = (page, path) => oneCheck(page, () => page.click(`#pack-list li[data-path="${path}"] button`));

async function expectPageFine(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
  assert.deepEqual(page.dialogs, [], "the page asked nothing");
  await page.close();
}

describe("pack", () => {
  it("lists the golden cases dropped together with the counts of their reports, and opens each", async () => {
    const cases = goldenCases();
    // A description is a .txt: the golden cases' NAME.desc files go as NAME.txt.
    const descriptionName = (c) => c.description && `${c.name}.txt`;
    const files = [];
    for (const c of cases) {
      files.push({ name: basename(c.animal), bytes: readFileSync(c.animal) });
      if (c.description) files.push({ name: descriptionName(c), bytes: readFileSync(c.description) });
    }
    const page = await chromium.open();
    await onePack(page, () => dropFiles(page, files.reverse()));
    // The list ends at a row's foot, not through a row.
    await page.waitForFunction(() => {
      const list = document.getElementById("pack-list");
      return list.scrollHeight > list.clientHeight && [...list.children].every((item) =>
        item.offsetTop >= list.clientHeight || item.offsetTop + item.offsetHeight <= list.clientHeight);
    }, { timeout: 2000 });
    const expected = cases.map((c) => ({ path: basename(c.animal), ...countsIn(c.expected) })).sort(worstFirst);
    const shown = await listed(page);
    assert.deepEqual(shown.map(({ path, errors, warnings }) => ({ path, errors, warnings })), expected);
    for (const c of cases) {
      const item = shown.find((s) => s.path === basename(c.animal));
      assert.equal(item.description, descriptionName(c), `${c.name}: its description`);
      await choose(page, basename(c.animal));
      assert.ok((await savedReport(page)).bytes.equals(c.expected), `${c.name}: its report`);
      assert.ok((await savedAnimal(page)).bytes.equals(readFileSync(c.animal)), `${c.name}: its file`);
      const counts = await shownCounts(page);
      assert.deepEqual(counts, [item.errors, item.warnings, item.notes], `${c.name}: the counts listed are the report's`);
    }
    // An edit stays with its file while another is open, and its counts follow it.
    const panda = cases.find((c) => c.name === "red_panda");
    await choose(page, "red_panda.uca");
    await cursorAfter(page, "cSickChance = ");
    await afterTyping(page, () => page.keyboard.type("10"));
    const edited = await savedAnimal(page);
    await choose(page, "sea_otter.uca");
    const row = (await listed(page)).find((s) => s.path === "red_panda.uca");
    assert.match(row.text, /edited, not saved/);
    assert.equal(row.warnings, countsIn(panda.expected).warnings + 1);
    await choose(page, "red_panda.uca");
    assert.ok((await savedAnimal(page)).bytes.equals(edited.bytes), "the edit is still there");
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(buildDir, "page-pack.png") });
    await expectPageFine(page);
  });

  it("reads a dropped folder, all of it, and pairs descriptions in the same folder only", async () => {
    const page = await chromium.open();
    await onePack(page, () => page.evaluate(() => {
      // A folder as the browser gives it: entries, read in batches of two.
      const file = (path, text) => ({
        isFile: true, isDirectory: false, fullPath: `/${path}`,
        file: (done) => setTimeout(() => done(new File([text], path.split("/").pop())), 0),
      });
      const folder = (path, children) => ({
        isFile: false, isDirectory: true, fullPath: `/${path}`,
        createReader: () => {
          let at = 0;
          return { readEntries: (done) => setTimeout(() => { done(children.slice(at, at + 2)); at += 2; }, 0) };
        },
      });
      const pack = folder("pack", [
        file("pack/a.uca", "cSickChance = 104\n"), file("pack/A.txt", "Described."), file("pack/b.txt", "Not b's."),
        file("pack/notes.md", "x"),
        folder("pack/sub", [file("pack/sub/b.uca", "cName = B\n"), file("pack/sub/c.ai", ""), file("pack/sub/c.txt", "C.")]),
        // Only a .txt describes; files of one name pair within their folder.
        file("pack/bear.uca", "cName = Bear\n"), file("pack/bear.png", "\x89PNG"), file("pack/bear.txt", "A bear."),
        folder("pack/x", [file("pack/x/same.uca", "cName = X\n"), file("pack/x/same.txt", "X's.")]),
        folder("pack/y", [file("pack/y/same.txt", "Y's."), file("pack/y/same.uca", "cName = Y\n")]),
      ]);
      const transfer = { types: ["Files"], files: [], items: [{ kind: "file", webkitGetAsEntry: () => pack }] };
      const drop = new Event("drop", { bubbles: true, cancelable: true });
      Object.defineProperty(drop, "dataTransfer", { value: transfer });
      document.getElementById("drop-zone").dispatchEvent(drop);
    }));
    const shown = await listed(page);
    const described = Object.fromEntries(shown.map((s) => [s.path, s.description]));
    assert.deepEqual(described, { "pack/a.uca": "A.txt", "pack/sub/b.uca": null, "pack/sub/c.ai": "c.txt",
                                  "pack/bear.uca": "bear.txt", "pack/x/same.uca": "same.txt", "pack/y/same.uca": "same.txt" });
    assert.match(await page.$eval("#pack-note", (n) => n.textContent), /Not used: b\.txt, notes\.md, bear\.png\./);
    const y = join(scratch.path, "same.uca");
    writeFileSync(y, "cName = Y\n");
    const yDescription = join(scratch.path, "same.txt");
    writeFileSync(yDescription, "Y's.");
    await choose(page, "pack/y/same.uca");
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(y, yDescription)), "y/same.uca with y/same.txt");
    const a = join(scratch.path, "a.uca");
    writeFileSync(a, "cSickChance = 104\n");
    const aDescription = join(scratch.path, "A.txt");
    writeFileSync(aDescription, "Described.");
    await choose(page, "pack/a.uca");
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(a, aDescription)), "checked with its description");
    // Several animal files chosen with the chooser are a pack too.
    const b = join(scratch.path, "b.uca");
    writeFileSync(b, "cName = B\n");
    await onePack(page, async () => (await page.$("input#animal")).uploadFile(a, b));
    assert.deepEqual((await listed(page)).map((s) => s.path).sort(), ["a.uca", "b.uca"]);
    // One animal file and its description chosen together are one check, as a drop of the two is.
    await oneCheck(page, async () => (await page.$("input#animal")).uploadFile(aDescription, a));
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(a, aDescription)), "a.uca with A.txt");
    assert.deepEqual(await page.$eval("#description", (i) => [...i.files].map((f) => f.name)), ["A.txt"]);
    await expectPageFine(page);
  });

  it("reads a folder really dragged onto the page opened from disk", async () => {
    // Chromium will not read a folder's entries on file://: a real drag
    // (through the DevTools protocol, as the browser's own drag would come).
    const folder = join(scratch.path, "dragged");
    mkdirSync(join(folder, "sub"), { recursive: true });
    writeFileSync(join(folder, "a.uca"), "cSickChance = 104\n");
    writeFileSync(join(folder, "a.txt"), "Described.");
    writeFileSync(join(folder, "sub", "b.uca"), "cName = B\n");
    const page = await chromium.open();
    assert.match(page.url(), /^file:/);
    const session = await page.createCDPSession();
    await onePack(page, async () => {
      const data = { items: [], files: [folder], dragOperationsMask: 1 };
      for (const type of ["dragEnter", "dragOver", "drop"]) {
        await session.send("Input.dispatchDragEvent", { type, x: 200, y: 150, data });
      }
    });
    const shown = await listed(page);
    assert.deepEqual(shown.map((s) => [s.path, s.description]).sort(), [["dragged/a.uca", "a.txt"], ["dragged/sub/b.uca", null]]);
    await choose(page, "dragged/a.uca");
    assert.ok((await savedReport(page)).bytes.equals(nativeReport(join(folder, "a.uca"), join(folder, "a.txt"))));
    await expectPageFine(page);
  });

  it("says so when the browser does not let it read a dropped folder", async () => {
    const page = await chromium.open();
    await page.evaluate(() => {
      const folder = {
        isFile: false, isDirectory: true, fullPath: "/locked", name: "locked",
        createReader: () => ({ readEntries: (done, fail) => setTimeout(() => fail(new DOMException("No access.", "SecurityError")), 0) }),
      };
      const transfer = { types: ["Files"], files: [], items: [{ kind: "file", webkitGetAsEntry: () => folder }] };
      const drop = new Event("drop", { bubbles: true, cancelable: true });
      Object.defineProperty(drop, "dataTransfer", { value: transfer });
      document.getElementById("drop-zone").dispatchEvent(drop);
    });
    await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("The browser"));
    assert.equal(await page.$eval("#status", (s) => s.textContent), "The browser did not let the page read locked " +
      "(No access.). Drop the files in it instead, or choose them with the animal file button.");
    await expectPageFine(page);
  });

  it("pairs loose files only where no two share a name, and says which it could not pair", async () => {
    const text = (t) => Buffer.from(t, "latin1");
    const page = await chromium.open();
    await onePack(page, () => dropFiles(page, [
      { name: "same.uca", bytes: text("cName = A\n") }, { name: "same.txt", bytes: text("A's.") },
      { name: "same.uca", bytes: text("cName = B\n") }, { name: "same.txt", bytes: text("B's.") },
      { name: "bear.uca", bytes: text("cName = Bear\n") }, { name: "bear.png", bytes: text("\x89PNG") },
      { name: "Bear.TXT", bytes: text("A bear.") },
    ]));
    const described = (await listed(page)).map((s) => [s.path, s.description]).sort();
    assert.deepEqual(described, [["bear.uca", "Bear.TXT"], ["same.uca", null], ["same.uca", null]]);
    const note = await page.$eval("#pack-note", (n) => n.textContent);
    assert.match(note, /Not paired, as files of the same name came without their folders \(drop the folders to pair them\): same\.uca, same\.txt, same\.uca, same\.txt\./);
    assert.match(note, /Not used: bear\.png\.$/);
    await expectPageFine(page);
  });

  it("lists a pack of 500 files quickly (measured and printed, not asserted)", async (t) => {
    const files = [];
    for (let seed = 1; seed <= 500; seed += 1) {
      const name = `animal_${String(seed).padStart(3, "0")}`;
      files.push({ name: `${name}.uca`, bytes: generatedAnimal(seed) });
      if (seed % 2 === 0) files.push({ name: `${name}.txt`, bytes: generatedDescription(seed) });
    }
    const page = await chromium.open();
    await onePack(page, () => dropFiles(page, files));
    const packMs = await page.evaluate(() => AnimalCheck.timings.packMs);
    const bytes = files.reduce((sum, f) => sum + f.bytes.length, 0);
    t.diagnostic(`pack of 500 animal files and 250 descriptions (${bytes} bytes) listed in ${packMs.toFixed(0)} ms`);
    const shown = await listed(page);
    assert.equal(shown.length, 500);
    assert.deepEqual(shown, [...shown].sort(worstFirst), "worst first");
    assert.equal(shown.filter((s) => s.description).length, 250, "every second one has its description");
    // The worst of them, as the command line counts it.
    const worst = files.find((f) => f.name === shown[0].path);
    const path = join(scratch.path, worst.name);
    writeFileSync(path, worst.bytes);
    const description = files.find((f) => f.name === worst.name.replace(".uca", ".txt"));
    const descriptionPath = description ? join(scratch.path, description.name) : null;
    if (description) writeFileSync(descriptionPath, description.bytes);
    const report = nativeReport(path, descriptionPath);
    assert.deepEqual({ errors: shown[0].errors, warnings: shown[0].warnings }, countsIn(report));
    await choose(page, worst.name);
    assert.ok((await savedReport(page)).bytes.equals(report));
    await expectPageFine(page);
  });
});
