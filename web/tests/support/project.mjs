// Where the tests find the project's files: the built page and checker
// module, the native checker, and the golden cases with their expected bytes.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
export const buildDir = join(root, "build/web");
export const pagePath = join(buildDir, "animal-check.html");
export const checkerModulePath = join(buildDir, "page_checker.js");
export const nativeChecker = join(root, "build/release/animal-check");

// Every golden case and bundled example: NAME.uca, its description
// (NAME.desc, or NAME.txt beside the examples) and NAME.expected.
export function goldenCases() {
  const cases = [];
  for (const dir of [join(root, "tests/golden"), join(root, "examples")]) {
    for (const file of readdirSync(dir).filter((f) => f.endsWith(".uca")).sort()) {
      const name = file.slice(0, -".uca".length);
      const description = [".desc", ".txt"].map((ext) => join(dir, name + ext)).find(existsSync) ?? null;
      // A case whose exit status is not 0 has no report to compare.
      if (existsSync(join(dir, `${name}.status`))) continue;
      cases.push({
        name,
        animal: join(dir, file),
        description,
        expected: readFileSync(join(dir, `${name}.expected`)),
      });
    }
  }
  return cases;
}

// The command line's report of the files at these paths (the description may be null).
export function nativeReport(animalPath, descriptionPath) {
  assert.ok(existsSync(nativeChecker), `build the command line first (${nativeChecker})`);
  const run = spawnSync(nativeChecker, descriptionPath ? [animalPath, descriptionPath] : [animalPath],
                        { maxBuffer: 1 << 28 });
  assert.equal(run.status, 0, `the command line failed: ${run.stderr}`);
  return run.stdout;
}

// The scratch files of one test file, in a folder of their own that its
// after() removes: write(name, bytes) writes one and gives its path.
export function scratchFolder(prefix) {
  const path = mkdtempSync(join(tmpdir(), prefix));
  return {
    path,
    write(name, bytes) {
      const file = join(path, name);
      writeFileSync(file, bytes);
      return file;
    },
    remove: () => rmSync(path, { recursive: true, force: true }),
  };
}
