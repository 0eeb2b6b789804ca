// The checker module under Node: the same bytes as the command line for the
// golden cases and for generated files full of odd bytes, line marks that
// keep their promise (whole report lines, in order, real line numbers), a
// report of many megabytes read a range of lines at a time, and a finding
// about every line kept with its first lines and fixes.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, it } from "node:test";

import { loadChecker } from "./support/checker_module.mjs";
import { generatedAnimal, generatedDescription } from "./support/generated_files.mjs";
import { goldenCases, nativeReport, scratchFolder } from "./support/project.mjs";

const kGeneratedFiles = 300;

let checker;
let scratch;
before(async () => {
  checker = await loadChecker();
  scratch = scratchFolder("animal-check-module-");
});
after(() => scratch?.remove());

function commandLineReport(animal, description) {
  const descriptionPath = description === null ? null : scratch.write("animal.txt", description);
  return nativeReport(scratch.write("animal.uca", animal), descriptionPath);
}

// Description: none, empty, or generated, in turn.
function descriptionFor(seed) {
  return [null, Buffer.alloc(0), generatedDescription(seed)][seed % 3];
}

describe("checker module", () => {
  it("gives every golden case its expected bytes, one check after another", () => {
    for (const testCase of goldenCases()) {
      const description = testCase.description ? readFileSync(testCase.description) : null;
      const result = checker.check(readFileSync(testCase.animal), description);
      assert.ok(Buffer.from(result.report.bytes()).equals(testCase.expected), `${testCase.name}: report differs`);
    }
  });

  it("writes what the command line writes for generated files", () => {
    for (let seed = 1; seed <= kGeneratedFiles; seed += 1) {
      const animal = generatedAnimal(seed);
      const description = descriptionFor(seed);
      const result = checker.check(animal, description);
      const expected = commandLineReport(animal, description);
      assert.ok(Buffer.from(result.report.bytes()).equals(expected),
                `seed ${seed}: report differs (animal as base64: ${animal.toString("base64")})`);
    }
  });

  it("gives the catalogue of findings and the names of terrains and objects, as the core holds them", () => {
    const codes = checker.catalogue.map((entry) => entry.code);
    assert.equal(new Set(codes).size, codes.length, "each id once");
    assert.ok(checker.catalogue.every((e) => ["error", "warning", "note"].includes(e.severity)));
    const { terrains, objects } = checker.names;
    assert.equal(terrains.length, 17);
    assert.deepEqual([terrains[0], terrains[1], terrains[16]], ["Grass", "Savannah Grass", "Trampled"]);
    assert.equal(objects.length, 209);
    assert.ok(objects.every(([id], i) => i === 0 || objects[i - 1][0] < id), "in id order");
    assert.deepEqual(objects.find(([id]) => id === 7011), [7011, "Maple Tree", "foliage", 9402]);
    assert.deepEqual(objects.find(([id]) => id === 8111), [8111, "Wood Shelter", "shelter", 0]);
  });

  it("reads a long report by lines, lists the first findings, counts them all, and outlives the next check", async () => {
    // 300,000 warnings, more than the page lists, and a report of 13 MB.
    const animal = Buffer.from("[cCompatibleTerrain]\n" + "v\n".repeat(150000) + "v =1\n".repeat(150000));
    const expected = commandLineReport(animal, null);
    const expectedLines = expected.toString("latin1").split(/(?<=\n)/);
    const { report, findings, counts } = checker.check(animal, null);
    assert.equal(report.lines, expectedLines.length);
    assert.equal(report.size, expected.length);
    const startOf = (line) => expectedLines.slice(0, line).reduce((sum, text) => sum + text.length, 0);
    for (const [from, to] of [[0, 1], [0, 600], [149990, 150020], [299000, 300025], [report.lines - 1, report.lines]]) {
      const { start, bytes } = report.slice(from, to);
      assert.equal(start, startOf(from), `lines ${from}-${to}`);
      assert.equal(Buffer.from(bytes).toString("latin1"), expectedLines.slice(from, to).join(""), `lines ${from}-${to}`);
    }
    const prefixed = (prefix) => expectedLines.filter((line) => line.startsWith(prefix)).length;
    assert.deepEqual(counts, { errors: prefixed("***** Error: "), warnings: prefixed("*** Warning: "), notes: 0 });
    assert.equal(findings.length, 200000, "the first 200,000 are listed");
    const last = findings.at(-1);
    assert.equal(expected.subarray(last.start, last.end).toString("latin1"), "*** Warning: Recommend space after '=' in 'v ='.\n");
    // Another check replaces what the module holds; the first report still reads as it was.
    checker.check(readFileSync(goldenCases()[0].animal), null);
    assert.equal(Buffer.from(report.slice(299000, 299002).bytes).toString("latin1"), expectedLines.slice(299000, 299002).join(""));
    assert.ok(Buffer.from(await report.blob().arrayBuffer()).equals(expected), "its blob is the whole report");
  });

  it("keeps of a finding about every line its first lines and fixes, counting all its lines", () => {
    // One finding about each of 300,000 [] headers, each of which but the
    // last heads nothing; one about each copy of a behaviour line, each
    // copy removable, whose fixes come before the finding.
    const cases = [
      ["empty-section", "[]\n".repeat(300000), (n) => `Remove the [] header on line ${n}`],
      ["duplicate-behavior-lines", `[B]\n${"a = fPlaySetProbIdle\n".repeat(300000)}`,
       (n) => `Remove line ${n + 2}, a copy of line ${n + 1}`],
    ];
    for (const [code, text, label] of cases) {
      const finding = checker.check(Buffer.from(text), null).findings.find((f) => f.code === code);
      assert.equal(finding.lines.length, 1000, code);
      assert.ok(finding.lineTotal >= 299999, `${code}: ${finding.lineTotal}`);
      assert.deepEqual(finding.lines.slice(0, 3), code === "empty-section" ? [1, 2, 3] : [2, 3, 4], code);
      const labels = finding.fixes.map((fix) => Buffer.from(fix.label).toString("latin1"));
      assert.deepEqual(labels, Array.from({ length: 100 }, (_, i) => label(i + 1)), code);
    }
    // A finding of a few lines keeps them all.
    const few = checker.check(Buffer.from("cAnimalDensity = 20\ncAnimalDensity = 30\n"), null).findings
      .find((f) => f.code === "different-animal-density");
    assert.deepEqual([few.lines, few.lineTotal, few.fixes.length], [[1, 2], 2, 2]);
  });

  it("marks whole report lines, in order, with lines the file has", () => {
    for (let seed = 1; seed <= kGeneratedFiles; seed += 1) {
      const animal = generatedAnimal(seed);
      const { report: held, marks } = checker.check(animal, null);
      const report = held.bytes();
      const fileLines = animal.filter((b) => b === 10).length + (animal.at(-1) === 10 ? 0 : 1);
      let previousEnd = 1;  // the report's first line is empty and belongs to no line
      for (const { start, end, line } of marks) {
        assert.ok(start >= previousEnd && end > start && end <= report.length, `seed ${seed}: ${start}-${end}`);
        assert.equal(report[start - 1], 10, `seed ${seed}: mark at ${start} starts inside a report line`);
        assert.equal(report[end - 1], 10, `seed ${seed}: mark ending at ${end} ends inside a report line`);
        assert.ok(line >= 1 && line <= fileLines, `seed ${seed}: line ${line} of ${fileLines}`);
        previousEnd = end;
      }
    }
  });
});
