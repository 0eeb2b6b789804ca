// Validates the SARIF animal-lint writes, as code scanning will read it:
//
//   node tests/lint/sarif/validate.mjs ANIMAL_LINT
//
// Needs `npm ci` in this folder first (make test-sarif does it); after that
// everything runs offline. Each log is checked twice: against the SARIF
// 2.1.0 schema that the validator ships, and by Microsoft's SARIF validator
// (`sarif-multitool validate`), whose rules go beyond the schema. The
// validator passes over a log it cannot read without a word, so the schema
// check is what catches a log of the wrong shape. Any error fails; so does
// a warning, unless it is listed below with its reason.
//
// Prints PASS or FAIL per log, and "sarif: N passed, M failed" at the end.
import { spawnSync } from "node:child_process";
import {
  accessSync, chmodSync, constants, copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync,
} from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import Ajv2020 from "ajv/dist/2020.js";

// Warnings of the validator that are understood and accepted.
const acceptedWarnings = {
  // 'informationUri': the project has no web address to give yet.
  SARIF2005: "the tool names no web address",
};

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "..", "..", "..");
const lint = process.argv[2] && resolve(process.argv[2]);
if (!lint) {
  console.error("usage: node validate.mjs ANIMAL_LINT");
  process.exit(2);
}
const require = createRequire(import.meta.url);
const multitool = require("@microsoft/sarif-multitool");
// The package's own install script only makes the program executable, and
// npm may be set to run no install scripts.
try {
  accessSync(multitool, constants.X_OK);
} catch {
  chmodSync(multitool, 0o755);
}
const schema = JSON.parse(readFileSync(join(dirname(multitool), "sarif-2.1.0.json"), "utf8"));
const work = mkdtempSync(join(tmpdir(), "animal-lint-sarif-"));

let passed = 0;
let failed = 0;
const pass = (name) => {
  passed += 1;
  console.log(`PASS ${name}`);
};
const fail = (name, why) => {
  failed += 1;
  console.log(`FAIL ${name}: ${why}`);
};

// The logs: the golden cases (with the examples, outside the working folder,
// so by absolute URI), the pack of tests/lint (folders, spaces, notes,
// related lines), a pack with paths that cannot be read (notifications),
// one of them and a file named in bytes that are not UTF-8, and a folder
// without animals.
function writeLogs() {
  const trouble = join(work, "trouble");
  mkdirSync(trouble);
  copyFileSync(join(root, "tests/golden/habitat_not_max.uca"), join(trouble, "habitat.uca"));
  symlinkSync("nowhere.uca", join(trouble, "broken.uca"));
  const latin1 = (name) => Buffer.from(join(trouble, name), "latin1");
  copyFileSync(join(root, "tests/golden/habitat_not_max.uca"), latin1("caf\xe9.uca"));
  symlinkSync("nowhere.uca", latin1("gone\xff.uca"));
  mkdirSync(join(work, "empty"));
  const logs = [
    { name: "golden", cwd: join(root, "tests/golden"), args: [".", join(root, "examples")], status: 1 },
    { name: "pack", cwd: join(root, "tests/lint"), args: ["pack"], status: 1 },
    { name: "unreadable", cwd: work, args: ["trouble", "missing.uca"], status: 2 },
    { name: "empty", cwd: work, args: ["empty"], status: 2 },
  ];
  for (const log of logs) {
    const run = spawnSync(lint, ["--format=sarif", ...log.args], { cwd: log.cwd, maxBuffer: 1 << 28 });
    log.file = join(work, `${log.name}.sarif`);
    writeFileSync(log.file, run.stdout);
    log.fault = run.status === log.status ? null : `animal-lint ended with ${run.status}, expected ${log.status}`;
  }
  return logs;
}

// A log is read as code scanning reads it: as UTF-8 that may hold no
// invalid byte, which a lenient read would pass over as U+FFFD.
const strictUtf8 = new TextDecoder("utf-8", { fatal: true });

function schemaErrors(file) {
  const validate = new Ajv2020({ strict: false, allErrors: true, validateFormats: false }).compile(schema);
  let log;
  try {
    log = JSON.parse(strictUtf8.decode(readFileSync(file)));
  } catch (error) {
    return [`not UTF-8 JSON: ${error.message}`];
  }
  if (validate(log)) return [];
  return validate.errors.slice(0, 5).map((e) => `${e.instancePath || "/"} ${e.message}`);
}

// What the validator says about each log, read from the SARIF it writes.
function validatorFindings(logs) {
  const out = join(work, "validation.sarif");
  const run = spawnSync(multitool, ["validate", ...logs.map((log) => log.file), "--output", out, "--quiet"], {
    env: { ...process.env, DOTNET_SYSTEM_GLOBALIZATION_INVARIANT: "1", DOTNET_CLI_TELEMETRY_OPTOUT: "1" },
    encoding: "utf8",
  });
  let report;
  try {
    report = JSON.parse(readFileSync(out, "utf8"));
  } catch {
    throw new Error(`the validator wrote no report (status ${run.status}): ${run.stdout}${run.stderr}`);
  }
  const byFile = new Map(logs.map((log) => [log.file, []]));
  for (const result of report.runs[0].results ?? []) {
    const uri = result.locations?.[0]?.physicalLocation?.artifactLocation?.uri ?? "";
    const log = logs.find((l) => uri.endsWith(encodeURI(l.file)) || decodeURIComponent(uri).endsWith(l.file));
    const text = result.message?.text ?? result.message?.arguments?.join(" ") ?? "";
    const finding = { level: result.level ?? "warning", rule: result.ruleId, text };
    if (log) {
      byFile.get(log.file).push(finding);
    } else {
      for (const list of byFile.values()) list.push(finding);
    }
  }
  return byFile;
}

try {
  const logs = writeLogs();
  const findings = validatorFindings(logs);
  for (const log of logs) {
    const name = `sarif.${log.name}`;
    const problems = [];
    if (log.fault) problems.push(log.fault);
    problems.push(...schemaErrors(log.file).map((e) => `schema: ${e}`));
    for (const finding of findings.get(log.file)) {
      if (finding.level === "warning" && acceptedWarnings[finding.rule]) continue;
      if (finding.level === "error" || finding.level === "warning") {
        problems.push(`validator ${finding.level} ${finding.rule}: ${finding.text}`);
      }
    }
    if (problems.length === 0) {
      pass(name);
    } else {
      fail(name, `${problems.join("\n    ")}\n    (the log is ${log.file})`);
    }
  }
  if (failed === 0) rmSync(work, { recursive: true, force: true });
} catch (error) {
  fail("sarif", error.stack);
}
console.log(`sarif: ${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
