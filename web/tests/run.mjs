// Runs the page's tests (every *.test.mjs here), one line a test, and ends
// with one line "N passed, M failed" for the stage runner of make test. The
// exit status is not 0 when a test failed or none ran.
import { readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { inspect } from "node:util";
import { run } from "node:test";

const here = dirname(fileURLToPath(import.meta.url));
const files = readdirSync(here).filter((f) => f.endsWith(".test.mjs")).sort().map((f) => join(here, f));
const counts = { passed: 0, failed: 0 };

// Suites are not tests of their own, nor are the wrappers of whole files
// (named by their path), which are not shown either.
const isTest = (data) => data.details?.type !== "suite";
const indent = (data) => "  ".repeat(data.nesting);
const seconds = (data) => `${(data.details.duration_ms / 1000).toFixed(2)} s`;

async function* lines(events) {
  let failedBeforeFile = 0;
  for await (const { type, data } of events) {
    // A file that fails with no failed test in it (it did not load, or
    // failed outside its tests) is one failure more.
    if (type === "test:start" && files.includes(data.name)) failedBeforeFile = counts.failed;
    if (type === "test:fail" && files.includes(data.name) && counts.failed === failedBeforeFile) {
      counts.failed += 1;
      yield `FAILED ${data.name}\n${inspect(data.details.error, { depth: 4 })}\n`;
    }
    if (type === "test:diagnostic" && data.nesting > 0) yield `${indent(data)}  ${data.message}\n`;
    if (type === "test:pass" && !files.includes(data.name)) {
      if (isTest(data)) counts.passed += 1;
      yield `${indent(data)}ok ${data.name} (${seconds(data)})\n`;
    }
    if (type === "test:fail" && !files.includes(data.name)) {
      if (isTest(data)) counts.failed += 1;
      const error = data.details.error?.cause ?? data.details.error;
      yield `${indent(data)}FAILED ${data.name} (${seconds(data)})\n`;
      if (data.details.type !== "suite") yield `${inspect(error, { depth: 4 }).replace(/^/gm, `${indent(data)}    `)}\n`;
    }
  }
  yield `${counts.passed} passed, ${counts.failed} failed\n`;
  process.exitCode = counts.failed > 0 || counts.passed === 0 ? 1 : 0;
}

run({ files, concurrency: 1 }).compose(lines).pipe(process.stdout);
