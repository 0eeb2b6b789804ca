// Runs the page's tests (every *.test.mjs here) and ends with one line
// "N passed, M failed" counting them, for the stage runner of make test; the
// exit status is not 0 when any test failed or none ran.
import { readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { run } from "node:test";
import { spec } from "node:test/reporters";

const here = dirname(fileURLToPath(import.meta.url));
const files = readdirSync(here).filter((f) => f.endsWith(".test.mjs")).sort().map((f) => join(here, f));

let passed = 0;
let failed = 0;
const stream = run({ files, concurrency: 1 });
// Suites and the per-file wrappers are not tests of their own.
const isTest = (data) => data.details?.type !== "suite" && !files.includes(data.name);
stream.on("test:pass", (data) => { if (isTest(data) && !data.skip && !data.todo) passed += 1; });
stream.on("test:fail", (data) => { if (isTest(data)) failed += 1; });
stream.compose(spec).pipe(process.stdout);
stream.on("end", () => {
  // Let the spec reporter finish writing before the closing line.
  setImmediate(() => {
    process.stdout.write(`${passed} passed, ${failed} failed\n`);
    process.exitCode = failed > 0 || passed === 0 ? 1 : 0;
  });
});
