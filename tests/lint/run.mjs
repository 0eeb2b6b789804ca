// Whole-program tests of animal-lint that read its JSON and SARIF, run by
// ctest (tests/CMakeLists.txt), one test a run:
//
//   node tests/lint/run.mjs TEST ANIMAL_LINT ANIMAL_CHECK
//
// forms         the text, JSON and SARIF forms of the pack in tests/lint/pack
//               equal tests/lint/expected/pack.{txt,json,sarif}
// differential  on every golden case, example, fuzzing seed and a few hundred
//               mutations of them, the linter's errors and warnings are the
//               command line's report lines, in their order, and the text
//               form puts each at its first line, by line
// matcher       every line of the text form of the golden cases, the examples
//               and the pack is read by the problem matcher of the README's
//               VS Code task as the finding it is, and the summary counts
//               what the matcher reads
//
// Prints PASS or FAIL lines and exits with 1 when anything failed.
import { spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { isDeepStrictEqual } from "node:util";

const [test, lint, checker] = process.argv.slice(2).map((arg, i) => (i > 0 ? resolve(arg) : arg));
const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, "..", "..");
let failures = 0;

function pass(name) {
  console.log(`PASS ${name}`);
}
function fail(name, why) {
  failures += 1;
  console.log(`FAIL ${name}: ${why}`);
}

// Every log is decoded as UTF-8 that may hold no invalid byte, as the
// readers of JSON and SARIF decode it, before it is parsed.
const strictUtf8 = new TextDecoder("utf-8", { fatal: true });
function parseLog(bytes) {
  return JSON.parse(strictUtf8.decode(bytes));
}

function run(program, args, cwd) {
  const result = spawnSync(program, args, { cwd, env: { ...process.env, NO_COLOR: "" }, maxBuffer: 1 << 28 });
  return { status: result.status, stdout: result.stdout, stderr: result.stderr.toString() };
}

// --- forms ------------------------------------------------------------------

// The parts of a SARIF log that depend on the machine and the release.
function normalisedSarif(log) {
  const run = log.runs[0];
  run.tool.driver.version = "VERSION";
  run.tool.driver.semanticVersion = "VERSION";
  run.originalUriBaseIds.SRCROOT.uri = "WORKING_FOLDER";
  return log;
}

// The rules come from the catalogue, whose texts change as it grows: here
// only their shape is pinned; the rest of the log is compared whole.
function checkRules(rules, name) {
  const listed = run(lint, ["--explain"], here).stdout.toString().trim().split("\n").map((line) => line.split(/\s+/)[0]);
  if (!isDeepStrictEqual(rules.map((rule) => rule.id), listed)) {
    fail(name, "the rules are not every id of --explain in its order");
    return false;
  }
  for (const rule of rules) {
    const texts = [rule.shortDescription?.text, rule.fullDescription?.text, rule.help?.text, rule.help?.markdown];
    if (texts.some((text) => typeof text !== "string" || text === "")) {
      fail(name, `rule ${rule.id} lacks a title, description or help`);
      return false;
    }
    if (!["error", "warning", "note"].includes(rule.defaultConfiguration?.level)) {
      fail(name, `rule ${rule.id} has no level`);
      return false;
    }
  }
  return true;
}

function testForms() {
  const expected = join(here, "expected");
  for (const [format, file] of [["text", "pack.txt"], ["json", "pack.json"], ["sarif", "pack.sarif"]]) {
    const name = `forms.${format}`;
    const got = run(lint, [`--format=${format}`, "pack"], here);
    if (got.status !== 1) {
      fail(name, `exit status ${got.status}, expected 1 (the pack has errors); stderr: ${got.stderr}`);
      continue;
    }
    const want = readFileSync(join(expected, file));
    if (format === "json") {
      try {
        parseLog(got.stdout);
      } catch (error) {
        fail(name, `the log is not UTF-8 JSON: ${error.message}`);
        continue;
      }
    }
    if (format !== "sarif") {
      if (Buffer.compare(got.stdout, want) === 0) {
        pass(name);
      } else {
        writeFileSync(join(tmpdir(), `animal-lint-${file}`), got.stdout);
        fail(name, `output differs from expected/${file} (actual in ${join(tmpdir(), `animal-lint-${file}`)})`);
      }
      continue;
    }
    let log;
    try {
      log = parseLog(got.stdout);
    } catch (error) {
      fail(name, `the log is not UTF-8 JSON: ${error.message}`);
      continue;
    }
    if (!checkRules(log.runs[0].tool.driver.rules, name)) continue;
    delete log.runs[0].tool.driver.rules;
    const wanted = JSON.parse(want.toString());
    if (isDeepStrictEqual(normalisedSarif(log), wanted)) {
      pass(name);
    } else {
      const actual = join(tmpdir(), `animal-lint-${file}`);
      writeFileSync(actual, JSON.stringify(normalisedSarif(log), null, 2) + "\n");
      fail(name, `log differs from expected/${file} without its rules (actual in ${actual})`);
    }
  }
}

// --- differential -----------------------------------------------------------

const prefixes = { "***** Error: ": "error", "*** Warning: ": "warning" };

// The report's diagnostics: the lines after the first, empty one that
// begin with an error's or a warning's prefix, up to the first that does not.
function reportFindings(report) {
  const lines = report.toString("latin1").split("\n").slice(1);
  const found = [];
  for (const line of lines) {
    const prefix = Object.keys(prefixes).find((p) => line.startsWith(p));
    if (!prefix) break;
    found.push({ severity: prefixes[prefix], message: Buffer.from(line.slice(prefix.length), "latin1") });
  }
  return found;
}

// The page's reading of bytes: UTF-8 when the whole file is, else
// Windows-1252 with its five unassigned bytes as themselves.
function decoderFor(fileBytes) {
  try {
    new TextDecoder("utf-8", { fatal: true }).decode(fileBytes);
    return (bytes) => new TextDecoder("utf-8").decode(bytes);
  } catch {
    const high = [
      0x20ac, 0x81, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039, 0x152, 0x8d, 0x17d, 0x8f,
      0x90, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc, 0x2122, 0x161, 0x203a, 0x153, 0x9d, 0x17e, 0x178,
    ];
    return (bytes) => String.fromCodePoint(...Array.from(bytes, (b) => (b >= 0x80 && b < 0xa0 ? high[b - 0x80] : b)));
  }
}

// The inputs: golden cases with their descriptions, the examples, the
// fuzzing seeds split as the fuzzer splits them, each in a folder of its own
// as NAME.uca and NAME.txt.
function collectCases(work) {
  const cases = [];
  const add = (name, animal, description) => {
    const dir = join(work, `${cases.length}`);
    mkdirSync(dir);
    writeFileSync(join(dir, "case.uca"), animal);
    if (description !== null) writeFileSync(join(dir, "case.txt"), description);
    cases.push({ name, dir, animal, hasDescription: description !== null });
  };
  for (const [folder, descriptionExt] of [["tests/golden", ".desc"], ["examples", ".txt"]]) {
    for (const file of readdirSync(join(root, folder)).filter((f) => f.endsWith(".uca")).sort()) {
      const description = join(root, folder, file.replace(/\.uca$/, descriptionExt));
      add(`${folder}/${file}`, readFileSync(join(root, folder, file)), existsSync(description) ? readFileSync(description) : null);
    }
  }
  const marker = Buffer.from("%%description%%");
  for (const file of readdirSync(join(root, "fuzz/corpus")).sort()) {
    const bytes = readFileSync(join(root, "fuzz/corpus", file));
    const at = bytes.indexOf(marker);
    if (at < 0) {
      add(`fuzz/corpus/${file}`, bytes, null);
    } else {
      let rest = bytes.subarray(at + marker.length);
      if (rest[0] === 0x0a) rest = rest.subarray(1);
      add(`fuzz/corpus/${file}`, bytes.subarray(0, at), rest);
    }
  }
  return cases;
}

// A small generator of our own, so every run mutates alike.
function random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

const pieces = [
  "v = 5", "v =5", "v 5", "V = 7", "v = 12x", "cFamily = 5100", "cFamilly = 5300", "cSickChance = 150",
  "cTreePref = -3", "[cSuitableObjects]", "[cCompatibleTerrain]", "[]", "LCID = 1031", "cFastRate = 2",
  "cMediumRate = 9", "idle = fPlay()", "x = Undefined", "cAnimalDensity = 0", "\ufeffcBashStrength = 1",
  "cName = caf\u00e9", "cHabitat = 9420", "\r", "v = 9401", "v = -20", "cPrefIconID = 7011",
];

// Mutations of the inputs as a fuzzer makes them: lines dropped, repeated,
// swapped or inserted, bytes changed, and a Windows-1252 byte now and then.
function mutate(bytes, next) {
  const lines = bytes.toString("latin1").split("\n");
  for (let edits = 1 + next(6); edits > 0; edits -= 1) {
    const at = next(lines.length + 1);
    switch (next(6)) {
      case 0: lines.splice(at, 1); break;
      case 1: lines.splice(at, 0, lines[next(lines.length)] ?? ""); break;
      case 2: lines.splice(at, 0, Buffer.from(pieces[next(pieces.length)], "utf8").toString("latin1")); break;
      case 3: {
        const line = lines[at] ?? "";
        const i = next(line.length + 1);
        lines[at] = line.slice(0, i) + String.fromCharCode(next(256)) + line.slice(i + 1);
        break;
      }
      case 4: lines.splice(at, 0, "v = \xe9t\xe9"); break;
      default: {
        const other = next(lines.length);
        [lines[at], lines[other]] = [lines[other], lines[at]];
      }
    }
  }
  return Buffer.from(lines.join("\n"), "latin1");
}

function compareCase(item) {
  const args = item.hasDescription ? ["case.uca", "case.txt"] : ["case.uca"];
  const report = run(checker, args, item.dir).stdout;
  const json = run(lint, ["--format=json", "case.uca"], item.dir);
  const text = run(lint, ["case.uca"], item.dir);
  const want = reportFindings(report);
  const decode = decoderFor(item.animal);
  let log;
  try {
    log = parseLog(json.stdout);
  } catch (error) {
    return `the log is not UTF-8 JSON: ${error.message}`;
  }
  const file = log.files[0];
  if (log.files.length !== 1 || (item.hasDescription && file.description !== "case.txt")) {
    return "the JSON does not name the one file with its description";
  }
  const got = file.findings.filter((f) => f.severity !== "note");
  const expected = want.map((f) => ({ severity: f.severity, message: decode(f.message) }));
  const gotPlain = got.map((f) => ({ severity: f.severity, message: f.message }));
  if (!isDeepStrictEqual(gotPlain, expected)) {
    const i = expected.findIndex((f, n) => !isDeepStrictEqual(f, gotPlain[n]));
    return `errors and warnings differ from the report at #${i}: ${JSON.stringify(gotPlain[i])} vs the report's ${JSON.stringify(expected[i])}`;
  }
  const errors = got.filter((f) => f.severity === "error").length;
  if (log.errors !== errors || log.warnings !== got.length - errors) return "the totals do not count the findings";
  if (json.status !== (errors > 0 ? 1 : 0) || text.status !== json.status) {
    return `exit status ${json.status} (text ${text.status}) with ${errors} errors`;
  }
  // The text form: one line per finding at its first line (a finding about
  // the whole file at line 1, which the JSON marks), in the order of their
  // lines, the JSON's order within a line.
  if (file.findings.some((finding) => (finding.lines.length === 0) !== (finding.file === true))) {
    return "a finding about the whole file is not marked as one, or one about lines is";
  }
  const listedLine = (finding) => finding.lines[0] ?? 1;
  const byLine = file.findings.map((finding, n) => ({ finding, n })).sort((a, b) => listedLine(a.finding) - listedLine(b.finding) || a.n - b.n);
  const lines = text.stdout.toString("latin1").split("\n").slice(0, -2);
  if (lines.length !== byLine.length) return `the text form has ${lines.length} findings, the JSON ${byLine.length}`;
  for (const [n, { finding }] of byLine.entries()) {
    const location = `case.uca:${listedLine(finding)}:`;
    if (!lines[n].startsWith(`${location} ${finding.severity}: `) || !lines[n].endsWith(` [${finding.id}]`)) {
      return `text line ${JSON.stringify(lines[n])} is not finding ${finding.id} at ${location}`;
    }
  }
  return null;
}

function testDifferential() {
  const work = mkdtempSync(join(tmpdir(), "animal-lint-differential-"));
  try {
    const cases = collectCases(work);
    const next = random(0x5eed);
    const seeds = cases.slice();
    for (let i = 0; i < 300; i += 1) {
      const seed = seeds[next(seeds.length)];
      const dir = join(work, `m${i}`);
      mkdirSync(dir);
      const animal = mutate(seed.animal, next);
      writeFileSync(join(dir, "case.uca"), animal);
      cases.push({ name: `mutation ${i} of ${seed.name}`, dir, animal, hasDescription: false });
    }
    let agreed = 0;
    for (const item of cases) {
      const why = compareCase(item);
      if (why === null) {
        agreed += 1;
      } else {
        fail(`differential ${item.name}`, `${why} (files in ${item.dir})`);
      }
    }
    if (agreed === cases.length) {
      pass(`differential: ${cases.length} inputs agree with the command line`);
      rmSync(work, { recursive: true, force: true });
    }
  } catch (error) {
    fail("differential", error.stack);
  }
}

// --- matcher ----------------------------------------------------------------

// The problem matcher of the README's VS Code task, as VS Code reads it.
function readmeMatcher() {
  const readme = readFileSync(join(root, "README.md"), "utf8");
  const task = readme.match(/```json\n(\{\n  "version": "2\.0\.0",[\s\S]*?)```/);
  if (!task) throw new Error("the README has no VS Code task");
  const { problemMatcher } = JSON.parse(task[1]).tasks[0];
  return { ...problemMatcher.pattern, regexp: new RegExp(problemMatcher.pattern.regexp) };
}

// How many lines an editor shows for bytes.
function lineCount(bytes) {
  const feeds = bytes.filter((b) => b === 0x0a).length;
  return Math.max(1, feeds + (bytes.length > 0 && bytes[bytes.length - 1] !== 0x0a ? 1 : 0));
}

// Why the text form of the animal files in dir, named by args, is not what
// the matcher reads as its findings; null when it is. The text is read as
// the task's terminal shows it, which the linter knows for a terminal: with
// the files' controls shown ("^M" for a CR in a value); colour shows them
// the same way, and VS Code reads each line without its colour.
function matcherFault(matcher, dir, args, files) {
  const coloured = run(lint, ["--color=always", ...args], dir).stdout.toString("latin1");
  const text = coloured.replace(/\x1b\[[0-9;]*m/g, "").split("\n");
  const summary = text.at(-2);
  const found = { error: 0, warning: 0, note: 0 };
  for (const line of text.slice(0, -2)) {
    const match = matcher.regexp.exec(line);
    if (!match) return `the matcher does not read ${JSON.stringify(line)}`;
    const file = match[matcher.file];
    const at = Number(match[matcher.line]);
    if (!(file in files) || at < 1 || at > files[file]) return `${JSON.stringify(line)} is not at a line of a file`;
    if (!/^[a-z0-9-]+$/.test(match[matcher.code])) return `${JSON.stringify(line)} has no id`;
    found[match[matcher.severity]] += 1;
  }
  if (matcher.regexp.test(summary)) return `the matcher reads the summary ${JSON.stringify(summary)} as a finding`;
  const counted = summary.match(/: (\d+) errors?, (\d+) warnings?, (\d+) notes?$/);
  if (!counted || counted.slice(1).join() !== [found.error, found.warning, found.note].join()) {
    return `the summary ${JSON.stringify(summary)} does not count the ${JSON.stringify(found)} read`;
  }
  return null;
}

function testMatcher() {
  const work = mkdtempSync(join(tmpdir(), "animal-lint-matcher-"));
  try {
    const matcher = readmeMatcher();
    let read = 0;
    for (const item of collectCases(work).filter((c) => !c.name.startsWith("fuzz/"))) {
      const why = matcherFault(matcher, item.dir, ["case.uca"], { "case.uca": lineCount(item.animal) });
      if (why) fail(`matcher ${item.name}`, why);
      else read += 1;
    }
    const pack = {};
    for (const file of ["Bison.UCA", "red fox.ai", "sub/clean.uca", "sub/deeper/otter.uca"]) {
      pack[`pack/${file}`] = lineCount(readFileSync(join(here, "pack", file)));
    }
    const why = matcherFault(matcher, here, ["pack"], pack);
    if (why) fail("matcher pack", why);
    else pass(`matcher: the README's problem matcher reads every finding of ${read} cases and the pack`);
    rmSync(work, { recursive: true, force: true });
  } catch (error) {
    fail("matcher", error.stack);
  }
}

const tests = { forms: testForms, differential: testDifferential, matcher: testMatcher };
if (!tests[test] || !lint || !checker) {
  console.error(`usage: node run.mjs ${Object.keys(tests).join("|")} ANIMAL_LINT ANIMAL_CHECK`);
  process.exit(2);
}
tests[test]();
process.exit(failures > 0 ? 1 : 0);
